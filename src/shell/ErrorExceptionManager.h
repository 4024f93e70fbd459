#pragma once
// The exception hook (the kept object "ErrorExceptionHandler"): while it is enabled it sees every
// line of the engine log. The first error or exception of the run (a line with a message and a
// stack text; ExceptionReport gives every throw in game code both) shows the scene's error overlay
// "UI Root/FeedbackPanel/Error" and, in a scene with a dialog driver, an OK dialog with the report
// whose OK ends the game. Nothing is reported after that in this run; warnings and plain lines
// never are. Without the overlay nothing is shown.
#include <string>
#include <string_view>

#include "data/KeptInstance.h"
#include "engine/core/Log.h"

class ErrorExceptionManager : public KeptInstance<ErrorExceptionManager> {
public:
    static constexpr std::string_view kObjectName = "ErrorExceptionHandler";
    static constexpr std::string_view kOverlayPath = "UI Root/FeedbackPanel/Error";

    ~ErrorExceptionManager() override;

    void InitHandler() {}
    void HandleProcess(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    // The dialog's text: the client and bundle versions, "ERROR_EXCEPTION" with the player's
    // nickname, the message and the stack text.
    static std::string Report(const std::string& condition, const std::string& stackTrace);

    bool m_isError = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unhook();

    int m_iHook = 0;
};
