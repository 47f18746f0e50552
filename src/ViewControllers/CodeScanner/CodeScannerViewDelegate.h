#pragma once

#include "ViewControllers/CodeScanner/CodeScannerSymbol.h"

class CodeScannerView;

// Told of the code the capture view found, on the GUI thread, after its camera has stopped.
class CodeScannerViewDelegate
{
public:
    virtual ~CodeScannerViewDelegate() = default;
    // codeScannerView:didFinishScanning:
    virtual void codeScannerView(CodeScannerView *view, const CodeScannerSymbol &symbol) = 0;
};
