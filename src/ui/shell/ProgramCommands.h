#pragma once

class QWidget;

namespace veltramo::ui {

class Shell;

// The main window's commands that talk to a radio. The link area provides them through
// WindowRegistry::setProgramCommands; until it does, the menu items stay inert.
class ProgramCommands {
public:
    virtual ~ProgramCommands() = default;
    virtual void readFromRadio() = 0;
    virtual void writeToRadio() = 0;
    // Edit > Local Message (clears the radio memory image first) and Tools > Radio Information.
    virtual void localMessage() = 0;
    virtual void radioInformation() = 0;
    // Program > Write to Group of Radios: the open document to several radios at once.
    virtual void writeToGroup() {}
};

} // namespace veltramo::ui
