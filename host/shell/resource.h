// The ids of the host's window and its controls. The resource compiler knows only macros.
#pragma once

#define IDD_SHELL 100

#define IDC_EXPORT 101
#define IDC_NODES 102
#define IDC_ROLLUP_TITLE 103
#define IDC_ROLLUP 104
#define IDC_ROLLUP_SCROLL 105
