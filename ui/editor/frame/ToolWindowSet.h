// The five tool windows beside the editor and their toggle buttons: each window stays on top of
// the main window, is shown while its toggle is down, releases the toggle when closed by its own
// close box, and keeps its placement and visibility in the configuration.
#pragma once

#include <QObject>
#include <array>

class QToolButton;
class QWidget;

namespace tallowmere {

class TdmConfiguration;

enum class TToolWindow { Filters, Statistics, CardDisplay, Notes, ScratchPad };
inline constexpr int kToolWindowCount = 5;

// Settings a tool window keeps besides its placement (the card display's erratum box, its
// picture window); implemented by the windows that have some.
class IToolWindowSettings {
public:
    virtual ~IToolWindowSettings() = default;
    virtual void RestoreSettings(const TdmConfiguration& config) = 0;
    virtual void StoreSettings(TdmConfiguration& config) const = 0;
};

class TToolWindowSet : public QObject {
    Q_OBJECT
public:
    TToolWindowSet(TdmConfiguration& config, QWidget* mainWindow);

    QToolButton* Toggle(TToolWindow kind) const { return toggles_[Index(kind)]; }
    QWidget* Window(TToolWindow kind) const { return windows_[Index(kind)]; }
    // Hands a window to the set (not owned); until then the toggle is disabled.
    void SetWindow(TToolWindow kind, QWidget* window, IToolWindowSettings* settings = nullptr);

    // Placement and visibility from the settings, then the toggles follow, running nothing.
    void RestoreAll();
    // Placement and visibility of every window into the settings and the file (at close).
    void SaveAll();
    void ApplyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t Index(TToolWindow kind) { return static_cast<std::size_t>(kind); }
    void OnToggled(TToolWindow kind, bool down);
    void Store(TToolWindow kind);
    void Write(TToolWindow kind) const;

    TdmConfiguration& config_;
    QWidget* main_;
    std::array<QToolButton*, kToolWindowCount> toggles_{};
    std::array<QWidget*, kToolWindowCount> windows_{};
    std::array<IToolWindowSettings*, kToolWindowCount> settings_{};
};

} // namespace tallowmere
