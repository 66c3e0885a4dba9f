#pragma once

namespace standin {

/// A desktop's GL may keep texture storage in the process's own heap, where the pictures of one page after another
/// would leave it full of free gaps that are never given back. Call it before the GL context is made.
void giveBigBlocksBack();

} // namespace standin
