// Printing a view with the shared print settings.
//
// printView() asks the user with the print dialog (using, and keeping, the one shared
// QPrinter of the run), then prints the view fitted to the page width: the scale is the
// printable width divided by the view's width, and a view taller than a page runs on over
// further pages. The pages carry the view's text and shapes, not a picture of it. Tests send
// the output to a PDF file instead of the dialog.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace platform {

class Printing {
public:
    // The shared print settings, kept for the whole run.
    static QPrinter& sharedPrinter();
    // Prints the view; false when the user cancelled or nothing could be printed.
    static bool printView(QWidget* view, QWidget* dialogParent);
    // Renders the view onto an already set-up printer, fitted to the page width.
    static bool renderView(QWidget* view, QPrinter& printer);

    // Tests: print into this PDF file without a dialog (an empty path restores the dialog).
    static void setPdfOutputForTesting(const QString& path);
};

}  // namespace platform
