#pragma once
// Names of the platforms the shell tells apart, as cb::AppServices::platform() reports them.
// A run inside the scene editor reports the desktop's name followed by "Editor".
#include <string_view>

#include "platform/engine/core/AppServices.h"

inline constexpr std::string_view kAndroidPlatform = "Android";
inline constexpr std::string_view kIPhonePlatform = "IPhonePlayer";
inline constexpr std::string_view kWindowsEditorPlatform = "WindowsEditor";

inline bool runsInEditor(const cb::AppServices& app) { return app.platform().ends_with("Editor"); }
