// South's high-card points beside the table: blue figures on a light grey field in a thin
// frame. It hides itself whenever "TWShowHCPs" is turned off, and shows again when it is
// turned on. The main window sets the points.
#pragma once

#include "ui/platform/text_field.h"

class HCPCtView : public platform::Label {
    Q_OBJECT

public:
    explicit HCPCtView(QWidget* parent = nullptr);

    void userDefaultsDidChange();

protected:
    void paintEvent(QPaintEvent* event) override;
};
