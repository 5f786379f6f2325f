# The server list rows of both looks drawn on a virtual X display, with hostile feed texts.
varnel_test_rules(OutsideText DISPLAY 1280x1024 LINK Qt5::Quick Qt5::Qml
                  ENV QT_SCALE_FACTOR=1 QT_QUICK_CONTROLS_STYLE=Default LABELS gui qml)
