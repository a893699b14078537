// What the exporter's resources and its code both name. The resource compiler knows only macros.
#pragma once

#define WEB_ADDRESS "https://tarnwick.example.org"

#define IDD_OPTIONS 101

#define IDC_INCLUDE_HIDDEN 1003
#define IDC_GENERATE_STRIPS 1004
#define IDC_FURNITURE_MARKERS 1005
#define IDC_TEXTURE_PREFIX 1006
#define IDC_LIGHTS 1007
#define IDC_WELD_THRESHOLD 1008
#define IDC_WELD_LABEL 1009
#define IDC_EXPORT_COLLISION 1010
#define IDC_WEB_ADDRESS 1011
#define IDC_VERTEX_COLORS 1012
#define IDC_REMAP_INDICES 1013
#define IDC_GAME 1014
#define IDC_FILE_VERSION 1015
#define IDC_USER_VERSION 1016
#define IDC_SPARE_EDIT 1490
#define IDC_SPARE_SPINNER 1496
