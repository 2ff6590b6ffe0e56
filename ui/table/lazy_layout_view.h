// LazyLayoutView: a table view that rebuilds its card views lazily (the hands, the trick pile).
//
// setNeedsLayout() marks the view; the card views are then made anew before the view is next
// drawn, or from the run loop while the view is on show, so that several changes in a row
// cost one layout. layoutIfNeeded() runs a marked layout at once; layoutSubviews() always
// runs one.
#pragma once

#include "ui/platform/view.h"

class LazyLayoutView : public platform::View {
    Q_OBJECT

public:
    using platform::View::View;

    void setNeedsLayout();
    bool needsLayout() const { return m_needsLayout; }
    // Rebuilds the card views when marked, and clears the mark.
    void layoutIfNeeded();
    // Rebuilds the card views now.
    virtual void layoutSubviews() = 0;

protected:
    // A view drawn without card views (a hand's text form) holds a marked layout back.
    virtual bool holdsLayoutBack() const { return false; }
    void clearNeedsLayout() { m_needsLayout = false; }

private:
    bool m_needsLayout = true;
    bool m_layoutQueued = false;
};
