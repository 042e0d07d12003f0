// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/built_in_test.h"

#include <QResource>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace miv::qt {

namespace {

// The bytes of the resource :/NAME, which live as long as the program; a compressed resource
// would need a copy of its own, and the build stores the test's files as they are.
std::optional<std::string_view> resourceBytes(const std::string& name) {
    const QResource resource(QLatin1String(":/") + QString::fromStdString(name));
    if (!resource.isValid() || resource.data() == nullptr ||
        resource.compressionAlgorithm() != QResource::NoCompression) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(resource.data()),
                            static_cast<std::size_t>(resource.size()));
}

}  // namespace

std::shared_ptr<const content_set::OpenedTest> builtInTest() {
    content_set::OpenOptions options;
    options.picturesInFull = false;
    content_set::OpenResult opened = content_set::openHeldTest(":", resourceBytes, options);
    if (!opened.test) {
        for (const content_set::Diagnostic& problem : opened.problems) {
            std::fprintf(stderr, "%s\n", content_set::format(problem).c_str());
        }
        std::abort();
    }
    return std::make_shared<const content_set::OpenedTest>(std::move(*opened.test));
}

}  // namespace miv::qt
