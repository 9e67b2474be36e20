/*
 * Answers each request at once through the callback, if given; only the first writes a notice.
 */
#include "Scripts/LeastForms/DravikLBCanvas.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void DravikLBCanvas::Show(const std::function<void()>& onDone) {
    if (showsAsked++ == 0) LeastFormNotice::Write("DravikLBCanvas", "no friends to rank without a social login");
    if (onDone) onDone();
}
