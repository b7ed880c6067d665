// tests/preview/preview_fixture.h — a running app with the report window of the preview's tests, the
// fixture renderers and a preview window on them.
#pragma once

#include <memory>

#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "ui/page_document.h"

namespace qftest {

class PreviewFixture : public AppFixture {
protected:
    PreviewFixture() {
        RegisterFixtureRenderers(renderers);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }

    FakeReportWindow window;
    preview::SheetRendererTable renderers;
    std::unique_ptr<preview::frmdyyl> preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
    ui::PageDocument& doc() { return preview->Document(); }

    // A fresh preview window, loaded (its start-up run) as the report window's 预览 does.
    preview::frmdyyl& Open() {
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        return *preview;
    }

    // The header lines of the table in a new document (the title line not drawn).
    std::vector<TextLine> Header(std::int16_t code) {
        state.report.CurrentReportTable = code;
        doc().Discard();
        doc().StartDoc();
        preview->btwbzt();
        return ParagraphLines(doc());
    }
    // The footer under an empty table: the lines from the spacer on.
    std::vector<TextLine> Footer(std::int16_t code) {
        state.report.CurrentReportTable = code;
        doc().Discard();
        doc().StartDoc();
        doc().StartTable();
        doc().EndTable();
        preview->bjztsz();
        std::vector<TextLine> lines = ParagraphLines(doc());
        lines.erase(lines.begin());  // the table
        return lines;
    }
};

}  // namespace qftest
