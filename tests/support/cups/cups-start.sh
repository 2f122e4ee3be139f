#!/bin/sh
# Starts a CUPS scheduler of its own in the folder $1, with one queue "QIVTest" as the default
# printer: cups-pdf turns each job into a PDF file in $1/out. Clients reach it through
# CUPS_SERVER=$1/cups.sock. Nothing of the machine's own CUPS set-up is used or changed,
# apart from the queue's cups-pdf settings file, which cups-stop.sh removes again.
set -eu
dir=$1
# A scheduler left over from a run that did not stop it goes first.
sh "$(dirname "$0")/cups-stop.sh" "$dir"
mkdir -p "$dir"
# Only where no scheduler can run at all do the printing tests skip, saying why.
unavailable() { echo "$1" > "$dir/unavailable"; echo "printing tests will skip: $1"; exit 0; }
[ "$(id -u)" -eq 0 ] || unavailable "the scheduler and its PDF back end need root"
[ -x /usr/sbin/cupsd ] || unavailable "cupsd is not installed (scripts/setup.sh installs it)"
[ -x /usr/lib/cups/backend/cups-pdf ] || unavailable "cups-pdf is not installed (scripts/setup.sh installs it)"
mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" "$dir/ppd"
chmod 755 "$dir"
chmod 1777 "$dir/out"
instance="qiv$(basename "$dir" | tr -cd 'A-Za-z0-9' | tail -c 20)"
echo "$instance" > "$dir/instance"

cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice No
User lp
Group lp
CONF
cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing Off
WebInterface No
LogLevel info
DefaultAuthType None
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# cups-pdf reads its settings from the system's CUPS folder, one file per queue instance.
cat > "/etc/cups/cups-pdf-$instance.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/spool/cups-pdf
Grp lp
Log $dir/log
LogType 3
CONF
mkdir -p "$dir/spool/cups-pdf"
chmod 1777 "$dir/spool/cups-pdf"

# In the foreground of a session of its own, with no descriptor of the caller kept open.
setsid /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >/dev/null 2>&1 &
echo $! > "$dir/cupsd.pid"
export CUPS_SERVER="$dir/cups.sock"
i=0
until lpstat -r >/dev/null 2>&1; do
  i=$((i + 1))
  [ $i -lt 200 ] || { echo "the CUPS scheduler did not start"; cat "$dir/log/error_log" 2>/dev/null; exit 1; }
  sleep 0.05
done
# A scheduler that has answered once can still refuse the next connection for a moment on a
# loaded machine, so each step is tried again for a while; the deprecation notes are dropped.
admin() {
  i=0
  while ! out=$(lpadmin "$@" 2>&1); do
    i=$((i + 1))
    [ $i -lt 100 ] || { echo "$out"; cat "$dir/log/error_log" 2>/dev/null; return 1; }
    sleep 0.1
  done
  printf '%s\n' "$out" | grep -v -i deprecat | grep . || true
}
admin -p QIVTest -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# The pdftocairo renderer keeps the text of the pages readable for pdftotext.
admin -p QIVTest -o pdftops-renderer-default=pdftocairo
# A job whose back end fails once (a loaded machine) is tried again instead of stopping the queue.
admin -p QIVTest -o printer-error-policy=retry-current-job
admin -d QIVTest
lpstat -p QIVTest >/dev/null
echo "CUPS scheduler ready in $dir"
