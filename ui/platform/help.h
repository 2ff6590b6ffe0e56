// The help book.
//
// Help::openAnchor("LandyInfo") shows the bundled help page of that anchor in the in-app
// help viewer: the page ":/help/LandyInfo.html" when there is one, otherwise
// ":/help/index.html" scrolled to the anchor. Tests replace the viewer with a hook.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

class Help {
public:
    // Shows the help page of an anchor.
    static void openAnchor(const QString& anchor);
    // The page that shows an anchor (a qrc: address), or an empty address when none does.
    static QUrl urlForAnchor(const QString& anchor);

    // Tests: replaces the viewer (an empty hook restores it).
    using Hook = std::function<void(const QString& anchor)>;
    static void setHook(Hook hook);
};

}  // namespace platform
