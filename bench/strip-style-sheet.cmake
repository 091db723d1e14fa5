# Copies a Qt Designer form without its style sheets: cmake -DIN=form.ui -DOUT=copy.ui -P this.
# A style sheet's text holds no '<' (Designer writes it escaped), so one pattern finds each.
file(READ "${IN}" form)
string(REGEX REPLACE
    "<property name=\"styleSheet\">[ \t\r\n]*<string[^>]*>[^<]*</string>[ \t\r\n]*</property>[ \t\r\n]*"
    "" form "${form}")
file(WRITE "${OUT}" "${form}")
