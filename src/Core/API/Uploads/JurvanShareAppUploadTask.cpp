#include "Core/API/Uploads/JurvanShareAppUploadTask.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"

void JurvanShareAppUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibraryArticles::shareAppWithText(shareText, targets, codeJudgedCompletion()));
}
