#pragma once
// The progress event of data files, result sets, the writer and the corrector: a step text and a
// percentage from 0 to 100 (the writer's sorting steps report up to 200). Receivers show the
// figure as it comes.

#include <QString>
#include <functional>

using TDataProgressEvent = std::function<void(const QString& step, int percent)>;
