/*
 * Pairs an SDL window with its GL context and releases them in reverse order, context first. A
 * non-null m_pWindow also stands for one held reference on SDL's video subsystem, which Destroy
 * gives back. MakeCurrent and Present do nothing while the window is closed, and Destroy may be
 * called repeatedly.
 */
#include "Platform/PlatformWindow.h"
#include "core/vyoLog.h"
#include <SDL2/SDL.h>

CPlatformWindow::~CPlatformWindow() { Destroy(); }

bool CPlatformWindow::Create(const char* szTitle, i32 iWidth, i32 iHeight, bool bHidden)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        vyoLog::Instance()->Write("SDL video could not start: %s", SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The sprite batcher steps the depth of every primitive by 0.00001;
    // 16 bits cannot resolve that, 24 can.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | (bHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    m_pWindow = SDL_CreateWindow(szTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, iWidth, iHeight, flags);
    if (!m_pWindow) {
        vyoLog::Instance()->Write("The window could not be created: %s", SDL_GetError());
        // Destroy skips the subsystem when m_pWindow is null, so the reference taken above is
        // released here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_pContext = SDL_GL_CreateContext(m_pWindow);
    if (!m_pContext || SDL_GL_MakeCurrent(m_pWindow, m_pContext) != 0) {
        vyoLog::Instance()->Write("No OpenGL ES 1.1 context: %s", SDL_GetError());
        // Covers both failures, as Destroy deletes a context only if one was made. The error is
        // logged first because cleanup calls may replace SDL's message.
        Destroy();
        return false;
    }
    return true;
}

void CPlatformWindow::Destroy()
{
    if (m_pContext) {
        SDL_GL_DeleteContext(m_pContext);
        m_pContext = nullptr;
    }
    if (m_pWindow) {
        SDL_DestroyWindow(m_pWindow);
        m_pWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void CPlatformWindow::MakeCurrent()
{
    if (m_pWindow && m_pContext)
        SDL_GL_MakeCurrent(m_pWindow, m_pContext);
}

void CPlatformWindow::Present()
{
    if (m_pWindow)
        SDL_GL_SwapWindow(m_pWindow);
}

void CPlatformWindow::GetDrawableSize(i32& w, i32& h) const
{
    // A closed window reports 0 x 0.
    w = h = 0;
    if (m_pWindow)
        SDL_GL_GetDrawableSize(m_pWindow, &w, &h);
}
