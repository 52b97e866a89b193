#pragma once
// The help pages of the data view and its dialogs.
namespace marv {
inline constexpr int DataViewHelpTopic = 270; // the data views and the precision dialog
inline constexpr int SaveDataHelpTopic = 260; // the two save dialogs
} // namespace marv
