#include "Platform/PlatformAudioFile.h"
#include <sndfile.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

// What libsndfile reads, through its virtual I/O, when the plain file would
// be misread: the file's bytes, with one eight-byte field replaced, and a
// reported length that may be larger than the file. Between the file's end
// and the last c_iTagProbe bytes of the reported length a read finds the end
// of the file; those last bytes read as zeros.
struct CAudioByteView {
    static constexpr i64 c_iTagProbe = 128;

    FILE* pFile = nullptr;
    i64 iFileLength = 0;  // bytes that come from the file
    i64 iLength = 0;      // the length libsndfile and its decoders are told
    i64 iPos = 0;         // the reader's position
    i64 iFilePos = -1;    // where pFile stands; -1 when unknown
    i64 iPatchAt = -1;    // eight bytes here read as abPatch
    u8 abPatch[8] = {};

    CAudioByteView() = default;
    CAudioByteView(const CAudioByteView&) = delete;
    CAudioByteView& operator=(const CAudioByteView&) = delete;
    ~CAudioByteView()
    {
        if (pFile)
            fclose(pFile);
    }

    i64 Read(u8* pOut, i64 iBytes);
    i64 Seek(i64 iOffset, int iWhence);
    bool ReadAt(i64 iPos, u8* pOut, i64 iBytes);

private:
    i64 ReadFile(u8* pOut, i64 iBytes);
};

i64 CAudioByteView::ReadFile(u8* pOut, i64 iBytes)
{
    if (iFilePos != iPos && fseeko(pFile, (off_t)iPos, SEEK_SET) != 0) {
        iFilePos = -1;
        return 0;
    }
    i64 iGot = (i64)fread(pOut, 1, (size_t)iBytes, pFile);
    iFilePos = iPos + iGot;
    if (iPatchAt >= 0) {
        for (i64 i = 0; i < 8; ++i)
            if (iPatchAt + i >= iPos && iPatchAt + i < iPos + iGot)
                pOut[iPatchAt + i - iPos] = abPatch[i];
    }
    return iGot;
}

i64 CAudioByteView::Read(u8* pOut, i64 iBytes)
{
    i64 iGot = 0;
    if (iBytes <= 0)
        return 0;
    if (iPos < iFileLength) {
        iGot = ReadFile(pOut, iBytes < iFileLength - iPos ? iBytes : iFileLength - iPos);
    } else if (iLength > iFileLength && iPos >= iLength - c_iTagProbe && iPos < iLength) {
        iGot = iBytes < iLength - iPos ? iBytes : iLength - iPos;
        memset(pOut, 0, (size_t)iGot);
    }
    iPos += iGot;
    return iGot;
}

i64 CAudioByteView::Seek(i64 iOffset, int iWhence)
{
    if (iWhence != SEEK_SET && iWhence != SEEK_CUR && iWhence != SEEK_END)
        return -1;
    const i64 iBase = iWhence == SEEK_SET ? 0 : (iWhence == SEEK_CUR ? iPos : iLength);
    if (iOffset < -iBase || iOffset > INT64_MAX - iBase)
        return -1;
    iPos = iBase + iOffset;
    return iPos;
}

bool CAudioByteView::ReadAt(i64 iAt, u8* pOut, i64 iBytes)
{
    iPos = iAt;
    return Read(pOut, iBytes) == iBytes;
}

namespace {

// Samples are converted a chunk at a time through the stack.
constexpr u32 c_uChunkSamples = 2048;

// An MP3 is shown to its decoder as this many times its length (see
// MpegView).
constexpr i64 c_iMpegLengthFactor = 32;

sf_count_t ViewLength(void* pUser) { return ((CAudioByteView*)pUser)->iLength; }
sf_count_t ViewTell(void* pUser) { return ((CAudioByteView*)pUser)->iPos; }
sf_count_t ViewSeek(sf_count_t iOffset, int iWhence, void* pUser)
{
    return ((CAudioByteView*)pUser)->Seek(iOffset, iWhence);
}
sf_count_t ViewRead(void* pOut, sf_count_t iBytes, void* pUser)
{
    return ((CAudioByteView*)pUser)->Read((u8*)pOut, iBytes);
}

std::unique_ptr<CAudioByteView> ViewOfFile(const char* szPath)
{
    auto pView = std::make_unique<CAudioByteView>();
    pView->pFile = fopen(szPath, "rb");
    if (!pView->pFile || fseeko(pView->pFile, 0, SEEK_END) != 0)
        return nullptr;
    pView->iFileLength = (i64)ftello(pView->pFile);
    pView->iLength = pView->iFileLength;
    if (pView->iFileLength <= 0)
        return nullptr;
    return pView;
}

// Whether the first MPEG frame, after any ID3v2 tags, is a Xing, Info or
// VBRI header, which tells the decoder the exact frame count. The header's
// name sits a few bytes into the frame, after the side data; its size
// depends on the version and channels, so a short window is searched.
bool HasFrameCountHeader(CAudioByteView& view)
{
    u8 ab[48];
    i64 iAt = 0;
    while (view.ReadAt(iAt, ab, 10) && memcmp(ab, "ID3", 3) == 0) {
        // The size has seven bits a byte; a footer adds ten more bytes.
        i64 iSize = 0;
        for (int i = 6; i < 10; ++i)
            iSize = (iSize << 7) | (ab[i] & 0x7F);
        iAt += 10 + iSize + ((ab[5] & 0x10) ? 10 : 0);
    }
    if (!view.ReadAt(iAt, ab, sizeof ab) || ab[0] != 0xFF || (ab[1] & 0xE0) != 0xE0)
        return false;
    for (size_t i = 4; i + 4 <= sizeof ab; ++i)
        if (memcmp(ab + i, "Xing", 4) == 0 || memcmp(ab + i, "Info", 4) == 0 || memcmp(ab + i, "VBRI", 4) == 0)
            return true;
    return false;
}

// libsndfile ends every read at the frame count mpg123 gave when the file
// was opened. Without a Xing header mpg123 guesses that count from the
// file's length and the size of the first frame; after a large first frame
// in a variable bit rate file the guess falls far short, and the music
// stopped there. Told a length 32 times the file's (more than the ratio
// between any two frame sizes of one MPEG stream), it never guesses short,
// and the file's real end ends the stream. mpg123 looks for an ID3v1 tag in
// the last 128 bytes of the length it is told: they read as zeros, so it
// finds none there and steps over a real one at the file's end. A file with
// a frame-count header needs none of this (and mpg123 would warn that the
// header's byte count disagrees with the length).
std::unique_ptr<CAudioByteView> MpegView(const char* szPath)
{
    std::unique_ptr<CAudioByteView> pView = ViewOfFile(szPath);
    if (!pView || pView->iFileLength > (INT64_MAX - CAudioByteView::c_iTagProbe) / c_iMpegLengthFactor ||
        HasFrameCountHeader(*pView))
        return nullptr;
    pView->iLength = pView->iFileLength * c_iMpegLengthFactor + CAudioByteView::c_iTagProbe;
    return pView;
}

i64 BigEndian64(const u8* p)
{
    u64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return (i64)v;
}

// A CAF may leave its last chunk, the audio data, at size -1 (unknown: it
// runs to the end of the file), and a cut file holds less data than its
// chunk claims. libsndfile refuses both (a file cut only a little it takes,
// but drops a few frames before the cut); the view gives the data chunk the
// size that is really there. Null when the file is not a CAF, when its data
// chunk is whole, or when a chunk before it is damaged.
std::unique_ptr<CAudioByteView> MendedCafView(const char* szPath)
{
    std::unique_ptr<CAudioByteView> pView = ViewOfFile(szPath);
    u8 abChunk[12];
    if (!pView || !pView->ReadAt(0, abChunk, 8) || memcmp(abChunk, "caff", 4) != 0)
        return nullptr;
    for (i64 iAt = 8; iAt + 12 <= pView->iFileLength;) {
        if (!pView->ReadAt(iAt, abChunk, 12))
            return nullptr;
        const i64 iSize = BigEndian64(abChunk + 4);
        const i64 iLeft = pView->iFileLength - (iAt + 12);
        if (memcmp(abChunk, "data", 4) == 0) {
            if (iSize != -1 && iSize <= iLeft)
                return nullptr;
            pView->iPatchAt = iAt + 4;
            for (int i = 0; i < 8; ++i)
                pView->abPatch[i] = (u8)((u64)iLeft >> (56 - 8 * i));
            pView->iPos = 0;
            return pView;
        }
        if (iSize < 0 || iSize > iLeft)
            return nullptr;
        iAt += 12 + iSize;
    }
    return nullptr;
}

SNDFILE* OpenView(CAudioByteView& view, SF_INFO& info)
{
    SF_VIRTUAL_IO io{ViewLength, ViewSeek, ViewRead, nullptr, ViewTell};
    view.iPos = 0;
    info = SF_INFO{};
    return sf_open_virtual(&io, SFM_READ, &info, &view);
}

// The same file read through pView instead of plainly, when the view opens;
// the plain file otherwise. pKept holds the view that is in use.
SNDFILE* Reopen(SNDFILE* pPlain, std::unique_ptr<CAudioByteView> pView, std::unique_ptr<CAudioByteView>& pKept,
                SF_INFO& info)
{
    SF_INFO viewInfo{};
    SNDFILE* pViewed = pView ? OpenView(*pView, viewInfo) : nullptr;
    if (!pViewed)
        return pPlain;
    sf_close(pPlain);
    info = viewInfo;
    pKept = std::move(pView);
    return pViewed;
}

// 1.0 is full scale. The factor 32768 keeps 16-bit sources exact (they read
// as n / 32768); +1.0 itself and anything beyond ±1 clip, and NaN is
// silence. libsndfile's own float-to-short read would either leave float
// files unscaled (0.5 reads as 0) or, with SFC_SET_SCALE_FLOAT_INT_READ,
// scale each file by its own peak, making every quiet effect full scale.
void ToSamples(const f32* pIn, i16* pOut, u32 uCount)
{
    for (u32 i = 0; i < uCount; ++i) {
        f32 v = pIn[i] * 32768.0f;
        if (std::isnan(v))
            v = 0.0f;
        pOut[i] = v >= 32767.0f ? (i16)32767 : (v <= -32768.0f ? (i16)-32768 : (i16)lrintf(v));
    }
}

} // namespace

CPlatformAudioFile::CPlatformAudioFile() = default;
CPlatformAudioFile::~CPlatformAudioFile() { Close(); }

bool CPlatformAudioFile::Open(const char* szPath)
{
    Close();
    if (!szPath)
        return false;
    SF_INFO info{};
    m_pView = MendedCafView(szPath);
    m_pFile = m_pView ? OpenView(*m_pView, info) : nullptr;
    if (!m_pFile) {
        m_pView.reset();
        m_pFile = sf_open(szPath, SFM_READ, &info);
        if (m_pFile && (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
            m_pFile = Reopen(m_pFile, MpegView(szPath), m_pView, info);
    }
    if (!m_pFile)
        return false;
    if (info.channels < 1 || info.channels > 2 || info.samplerate < c_iMinRate || info.samplerate > c_iMaxRate) {
        Close();
        return false;
    }
    m_iChannels = info.channels;
    m_iRate = info.samplerate;
    return true;
}

void CPlatformAudioFile::Close()
{
    if (m_pFile)
        sf_close(m_pFile);
    m_pFile = nullptr;
    m_pView.reset();
    m_iChannels = 0;
    m_iRate = 0;
}

// A short read from the decoder is not yet the end: only a read that gives
// nothing is.
u32 CPlatformAudioFile::Read(i16* pOut, u32 uFrames)
{
    if (!m_pFile)
        return 0;
    f32 afChunk[c_uChunkSamples];
    const u32 uChunkFrames = c_uChunkSamples / (u32)m_iChannels;
    u32 uDone = 0;
    while (uDone < uFrames) {
        u32 uWant = uFrames - uDone < uChunkFrames ? uFrames - uDone : uChunkFrames;
        sf_count_t n = sf_readf_float(m_pFile, afChunk, (sf_count_t)uWant);
        if (n <= 0)
            break;
        ToSamples(afChunk, pOut + (size_t)uDone * m_iChannels, (u32)n * (u32)m_iChannels);
        uDone += (u32)n;
    }
    return uDone;
}

bool CPlatformAudioFile::Seek(i64 iFrame)
{
    return m_pFile && sf_seek(m_pFile, (sf_count_t)iFrame, SEEK_SET) == (sf_count_t)iFrame;
}
