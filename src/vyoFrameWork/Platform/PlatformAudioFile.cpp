#include "Platform/PlatformAudioFile.h"
#include <sndfile.h>

bool CPlatformAudioFile::Open(const char* szPath)
{
    Close();
    SF_INFO info{};
    SNDFILE* pFile = szPath ? sf_open(szPath, SFM_READ, &info) : nullptr;
    if (!pFile)
        return false;
    if (info.channels < 1 || info.channels > 2 || info.samplerate < c_iMinRate || info.samplerate > c_iMaxRate) {
        sf_close(pFile);
        return false;
    }
    m_pFile = pFile;
    m_iChannels = info.channels;
    m_iRate = info.samplerate;
    return true;
}

void CPlatformAudioFile::Close()
{
    if (m_pFile)
        sf_close(m_pFile);
    m_pFile = nullptr;
    m_iChannels = 0;
    m_iRate = 0;
}

u32 CPlatformAudioFile::Read(i16* pOut, u32 uFrames)
{
    if (!m_pFile || uFrames == 0)
        return 0;
    sf_count_t n = sf_readf_short(m_pFile, pOut, (sf_count_t)uFrames);
    return n > 0 ? (u32)n : 0;
}

bool CPlatformAudioFile::Seek(i64 iFrame)
{
    return m_pFile && sf_seek(m_pFile, (sf_count_t)iFrame, SEEK_SET) == (sf_count_t)iFrame;
}
