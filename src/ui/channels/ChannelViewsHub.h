#pragma once

#include "shell/ProgramState.h"
#include "ui/shell/Shell.h"

namespace veltramo::ui {

// Passes the channel rules' notices on to whichever channel windows are open. The main window
// installs one into ProgramState::channelViews for the length of the run.
class ChannelViewsHub : public ChannelViews {
public:
    explicit ChannelViewsHub(Shell &shell) : m_shell(shell) {}
    void channelRowChanged(int row) override;
    bool reshowScanInfo() override;
    void channelsReloaded() override;

private:
    Shell &m_shell;
};

} // namespace veltramo::ui
