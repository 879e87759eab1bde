// What a screen reader is told of the print preview's page area: a picture, named by the page
// in view ("Page 2 of 3"), rather than an unnamed client area.
#pragma once

#include <QAccessibleWidget>

namespace tallowmere {

class TPreviewPageAccessible : public QAccessibleWidget {
public:
    // The object name that marks the page area of a preview.
    static constexpr const char* kPageName = "PPVPage";

    explicit TPreviewPageAccessible(QWidget* page);

    // Installs the factory that gives every marked page area this interface; once per program.
    static void Install();
};

} // namespace tallowmere
