#include "Core/API/Uploads/JurvanShareAppUploadTask.h"

#include "Core/API/Facade/JurvanSDLibrary.h"

void JurvanShareAppUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareAppWithText(shareText, targets, codeJudgedCompletion()));
}
