#include "Core/API/JurvanShareAppUploadTask.h"

#include "Core/API/JurvanSDLibrary.h"

void JurvanShareAppUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareAppWithText(shareText, targets, codeJudgedCompletion()));
}
