#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// How long a listing of mounts (the Trash's volume trashes, the volume list of the disk
// analyser) waits for the mounts to answer. Any file system may hang, a local one
// over a failing disk as much as a share or a FUSE folder; a mount that takes longer is
// left out of that listing and asked again by the next.
inline constexpr std::chrono::milliseconds mountAnswerLimit{300};
// How long the window waits, before it goes on without the answer, for a question it
// cannot show before (does the last folder still exist): a keystroke's worth, far more
// than an answering disk takes.
inline constexpr std::chrono::milliseconds windowAnswerLimit{50};

namespace detail {
std::vector<std::optional<std::any>> askMountsErased(const QByteArray &kind, const std::vector<FilePath> &mounts,
    std::chrono::milliseconds limit, std::function<std::optional<std::any>(const FilePath &)> question);
} // namespace detail

// Asks `question` about each of `mounts` at once, each on a thread of its own, and waits
// until all have answered or `limit` has passed, whatever their number: the answers in
// the order of `mounts`, none for a mount that did not answer in time, whose question
// gave none, or whose thread could not be started.
//
// A system call that hangs cannot be taken back: its thread is left behind, detached,
// until the call returns, and it writes only to state it shares with the callers, so
// `question` must hold copies, never references to the caller's objects. While the
// question of a `kind` about a mount is still out, later calls do not ask it again but
// wait (within their own limit) for that answer: a hung mount holds one thread however
// often it is listed, and once it answers, the next listing has its answer. Any thread.
template <typename T>
std::vector<std::optional<T>> askMounts(const QByteArray &kind, const std::vector<FilePath> &mounts,
    std::chrono::milliseconds limit, std::function<std::optional<T>(const FilePath &)> question)
{
    const std::vector<std::optional<std::any>> erased = detail::askMountsErased(
        kind, mounts, limit, [question = std::move(question)](const FilePath &mount) -> std::optional<std::any> {
            if (std::optional<T> answer = question(mount))
                return std::any(std::move(*answer));
            return std::nullopt;
        });
    std::vector<std::optional<T>> answers;
    answers.reserve(erased.size());
    for (const std::optional<std::any> &answer : erased)
        answers.push_back(answer ? std::optional<T>(std::any_cast<T>(*answer)) : std::nullopt);
    return answers;
}

} // namespace qb
