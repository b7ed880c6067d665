// ui/ui.h — the ui layer: models of the platform's controls (forms, the grid, trees, menus,
// toolbars ...) and UiServices, through which all subsystem code talks to the user. No Qt, no
// estimate logic; platform/qt renders these models and tests drive them directly.
//
// Headers: types.h (twips, colours, fonts, keys), event.h, control.h (Control, Container,
// ControlArray), form.h, controls.h (label, text box, buttons, lists, timer ...), tab_control.h,
// tree_view.h, image_list.h, toolbar.h (toolbar, rebar, status bar), menu.h, grid.h,
// ui_services.h, trap.h. The page document (page_document.h) and the workbook (workbook.h) models
// come with the report windows.
//
// This header includes them all, for forms that use most of them.
#pragma once

#include "ui/control.h"
#include "ui/controls.h"
#include "ui/event.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"
#include "ui/trap.h"
#include "ui/types.h"
#include "ui/ui_services.h"
