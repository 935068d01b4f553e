#pragma once
// TEMPORARY: stands in for the audio session's pause and resume
// (vyoAudioSession) until its header lands; FrameworkBindings.cpp then calls
// it directly and this pair of files goes.
void TempAudioPauseAll();
void TempAudioResumeAll();
