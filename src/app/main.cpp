// Talveria: monitors the quality of school education from pupils' questionnaire answers.
#include "app/ui/application.h"

int main(int argc, char** argv) { return app::ui::RunApplication(argc, argv); }
