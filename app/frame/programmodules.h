#pragma once
// The program's own modules, started in their fixed order before anything else of the program
// runs and finished in the reverse order once the main window is gone: the interface language,
// the address formatter, the phone-data module (which opens the main data file), the
// corrections, the import wizard's module (the captions of the import targets), the main
// window's module (the code-page service) and the results module (the column captions).

// Starts every module; when one cannot start, finishes those already started and passes its
// failure on (MainDataStartError for a missing or damaged main data file).
class TProgramModules {
public:
    TProgramModules();
    ~TProgramModules();
    TProgramModules(const TProgramModules&) = delete;
    TProgramModules& operator=(const TProgramModules&) = delete;

private:
    void Finish();
    int started_ = 0;
};
