# Writes the settings header of vorlane_test_program from the settings.json its tests wrote:
#   cmake -DTEMPLATE=settings.h.in -DSETTINGS=settings.json -DOUTPUT=settings.h -DVORLANE_APP_IDENTIFIER=... -P this
file(READ ${SETTINGS} settings)
string(JSON VORLANE_BACKEND_URL GET "${settings}" backendUrl)
string(JSON VORLANE_INITIAL_TAB_URL GET "${settings}" initialTabUrl)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
