#include "ui/platform/printing.h"

#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/platform/run_loop.h"
#include "ui/platform/scaled_host.h"

namespace platform {

namespace {

QString& pdfPath() {
    static QString path;
    return path;
}

}  // namespace

QPrinter& Printing::sharedPrinter() {
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // kept for the run
    return *printer;
}

bool Printing::renderView(QWidget* view, QPrinter& printer) {
    if (!view || view->width() <= 0 || view->height() <= 0) return false;
    view->ensurePolished();
    // The view and its children draw into a picture first: rendered straight onto a printer,
    // Qt would paint them into a bitmap of the printer's resolution. Played back through the
    // printer's painter, the picture prints as text and shapes.
    QPicture picture;
    {
        QPainter recorder(&picture);
        view->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal scale = page.width() / view->width();
    const qreal pageHeightInView = page.height() / scale;
    // A picture plays back at the printer's resolution: it is scaled from its own already.
    const qreal playback = qreal(picture.logicalDpiX()) / printer.logicalDpiX();
    const int pages = std::max(1, static_cast<int>(std::ceil(view->height() / pageHeightInView)));
    for (int index = 0; index < pages; ++index) {
        if (index > 0) printer.newPage();
        painter.save();
        painter.scale(scale * playback, scale * playback);
        painter.translate(0, -index * pageHeightInView / playback);
        painter.setClipRect(QRectF(0, index * pageHeightInView / playback,
                                   view->width() / playback, pageHeightInView / playback));
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
    painter.end();
    return true;
}

bool Printing::printView(QWidget* view, QWidget* dialogParent) {
    QPrinter& printer = sharedPrinter();
    if (!pdfPath().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        return renderView(view, printer);
    }
    QPrintDialog dialog(&printer, screenWindow(dialogParent));
    RunLoop::main().beginModalSession();
    const int answer = dialog.exec();
    RunLoop::main().endModalSession();
    if (answer != QDialog::Accepted) return false;
    return renderView(view, printer);
}

void Printing::setPdfOutputForTesting(const QString& path) {
    pdfPath() = path;
    if (path.isEmpty()) {
        sharedPrinter().setOutputFileName(QString());
        sharedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }
}

}  // namespace platform
