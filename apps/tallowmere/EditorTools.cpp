#include "EditorTools.h"

#include "MainWindow.h"

namespace tallowmere {

// The tool windows are not built yet: their toggles stay disabled.
void CreateEditorTools(TfmMain&) {}

} // namespace tallowmere
