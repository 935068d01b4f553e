// The atlas packer: reads every staged image under <atlas-src>, packs them
// into pages and writes tp%d.dat and tp%d.pvr into <bundle>. It does nothing
// when the staged files and the packer itself are unchanged since the stamp
// was written.
#include "atlas/AtlasPacker.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Bounds both the pages written and the range of numbers cleared of leftovers, so page numbers run
// from 0 to 369.
constexpr int c_iMaxPages = 370;

// What the title menu and the loading scene draw: only these pages are
// loaded before the first frame and kept.
const char* const c_aPermanentEntries[] = {
#include "atlas/PermanentEntries.inc"
};

// Sorted because directory iteration has no fixed order, while the order decides the signature,
// which of two clashing images is kept and how own pages are numbered. A missing folder gives an
// empty list.
std::vector<fs::path> StagedFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(root, ec))
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".khi")
                files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// One line for the packer's executable and one for each file with its path, size and time, so a
// rebuilt packer also makes the pages out of date. The images themselves are not opened.
std::string Signature(const std::vector<fs::path>& files, const char* argv0)
{
    std::ostringstream s;
    std::error_code ec;
    // On Linux the link leads to the running program itself; elsewhere argv[0] has to serve as its
    // path.
    const fs::path self = fs::exists("/proc/self/exe", ec) ? fs::read_symlink("/proc/self/exe", ec) : fs::path(argv0);
    s << "packer " << fs::last_write_time(self, ec).time_since_epoch().count() << '\n';
    for (const fs::path& f : files)
        s << f.string() << ' ' << fs::file_size(f, ec) << ' ' << fs::last_write_time(f, ec).time_since_epoch().count() << '\n';
    return s.str();
}

// A file that cannot be opened reads as empty text. That cannot equal a signature, which starts
// with "packer ", so a missing stamp leads to a full run.
std::string ReadText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<atlas::StagedImage> ReadStaged(const std::vector<fs::path>& files)
{
    std::vector<atlas::StagedImage> images;
    std::set<std::string> seen;
    for (const fs::path& f : files) {
        atlas::StagedImage img;
        std::string reason;
        // A file that cannot be read costs only its own image; the run goes on.
        if (!atlas::ReadKhi(f.string(), img, reason)) {
            std::fprintf(stderr, "atlas: skipping %s: %s\n", f.c_str(), reason.c_str());
            continue;
        }
        // Compares keys rather than names: "Logo.png" and "logo.jpg" both give "logo#8", and the
        // game could not tell them apart. The first in path order is kept.
        if (!seen.insert(atlas::MatchKey(img.name)).second) {
            std::fprintf(stderr, "atlas: skipping %s: entry \"%s\" is already staged\n", f.c_str(), img.name.c_str());
            continue;
        }
        images.push_back(std::move(img));
    }
    return images;
}

// With nothing staged the loader still gets one real (empty) page.
atlas::Page EmptyPage()
{
    // Staged_OnDemand is not set, so the index marks the page as loaded from the start, with no
    // entries. A side of 32 is above the encoder's minimum of 8.
    atlas::Page page;
    page.size = 32;
    page.format = atlas::PvrFormat::PVRTC4;
    page.flags = atlas::Staged_Opaque;
    return page;
}

bool WritePage(const fs::path& bundle, int n, const atlas::Page& page)
{
    const std::vector<uint32_t> px = atlas::RenderPage(page);
    // A page's images share their flags, so one flag settles alpha for the whole page.
    const bool bAlpha = !(page.flags & atlas::Staged_Opaque);
    const std::string base = (bundle / ("tp" + std::to_string(n))).string();
    // The index is written only after the texture has succeeded.
    return atlas::WriteFile(base + ".pvr", atlas::MakePvr(px.data(), page.size, page.size, page.format, bAlpha)) &&
           atlas::WriteFile(base + ".dat", atlas::MakeIndex(page));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <atlas-src folder> <bundle folder> <stamp file>\n", argv[0]);
        return 2;
    }
    const fs::path src = argv[1], bundle = argv[2], stamp = argv[3];
    const std::vector<fs::path> files = StagedFiles(src);
    const std::string signature = Signature(files, argv[0]);
    std::error_code ec;
    // Checking page 0 is enough to notice an emptied bundle, since every full run writes at least
    // that page.
    if (fs::exists(bundle / "tp0.dat", ec) && fs::exists(bundle / "tp0.pvr", ec) && ReadText(stamp) == signature) {
        std::printf("atlas: %zu staged images, pages up to date\n", files.size());
        return 0;
    }
    // The pages made below point into this vector, so it must not change after PackPages.
    std::vector<atlas::StagedImage> images = ReadStaged(files);
    const std::vector<std::string> permanent(std::begin(c_aPermanentEntries), std::end(c_aPermanentEntries));
    // Has to run before PackPages, which groups by the on-demand flag that this call sets.
    for (const std::string& name : atlas::KeepPermanentOnly(images, permanent))
        std::fprintf(stderr, "atlas: permanent entry \"%s\" is not staged\n", name.c_str());
    std::vector<std::string> skipped;
    std::vector<atlas::Page> pages = atlas::PackPages(images, skipped);
    for (const std::string& name : skipped)
        std::fprintf(stderr, "atlas: \"%s\" fits no page, left out\n", name.c_str());
    if (pages.empty())
        pages.push_back(EmptyPage());
    if ((int)pages.size() > c_iMaxPages) {
        std::fprintf(stderr, "atlas: %zu pages, only the first %d are written\n", pages.size(), c_iMaxPages);
        // Cuts from the end, so shared pages go before own pages, which PackPages puts first.
        pages.resize(c_iMaxPages);
    }
    // An error here is not checked; it shows when the first page cannot be written.
    fs::create_directories(bundle, ec);
    for (size_t n = 0; n < pages.size(); ++n)
        if (!WritePage(bundle, (int)n, pages[n])) {
            std::fprintf(stderr, "atlas: cannot write page %zu into %s\n", n, bundle.c_str());
            return 1;
        }
    // Pages left over from an earlier, larger atlas would be read as well.
    for (int n = (int)pages.size(); n < c_iMaxPages; ++n) {
        // Removing a file that does not exist is not an error, so gaps in the numbers do no harm.
        fs::remove(bundle / ("tp" + std::to_string(n) + ".dat"), ec);
        fs::remove(bundle / ("tp" + std::to_string(n) + ".pvr"), ec);
    }
    // Written last: a run that fails on a page returns before this, so the new signature is
    // recorded only once the pages are in place.
    std::ofstream(stamp, std::ios::binary) << signature;
    std::printf("atlas: %zu images in %zu pages\n", images.size(), pages.size());
    return 0;
}
