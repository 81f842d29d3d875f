# Reads the file list that wixl-heat writes for the MSI package and gives each folder in it a
# component of its own that creates it, so that the package owns the folders that hold only
# folders (share, lib) and removes them with the rest. A folder's component is named, and its GUID
# made, from the folder's own id, which wixl-heat derives from its path.
/<Directory Id="dir[0-9A-F]+" Name="[^.]/ {
  print
  match($0, /dir[0-9A-F]+/)
  id = substr($0, RSTART, RLENGTH)
  hex = substr(id, 4)
  guid = substr(hex, 1, 8) "-" substr(hex, 9, 4) "-" substr(hex, 13, 4) "-" \
    substr(hex, 17, 4) "-" substr(hex, 21, 12)
  print "<Component Win64=\"$(var.Win64)\" Id=\"folder" hex "\" Guid=\"" guid "\">" \
    "<CreateFolder/></Component>"
  folders[++n] = hex
  next
}
/<\/ComponentGroup>/ {
  for (i = 1; i <= n; i++) print "<ComponentRef Id=\"folder" folders[i] "\"/>"
}
{ print }
