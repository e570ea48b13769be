#include "pages/PageReadiness.h"

namespace huevane {

bool PageReadiness::run(const std::function<void()>& command) const {
    if (!m_shown)
        return false;
    command();
    return true;
}

} // namespace huevane
