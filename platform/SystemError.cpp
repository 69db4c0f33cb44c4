/*
 * Turns an errno value into its Spanish message. The lookup is a linear search of one fixed table,
 * and the first row with a matching value is returned. A value the table lacks, including zero,
 * gets the generic text.
 */
#include "platform/SystemError.h"

#include <cerrno>

namespace valdo {

namespace {

struct ErrorText {
  int Errno;
  std::string_view Text;
};

// The rows need no order, except that of two constants with the same value only the earlier row
// can ever be returned.
constexpr ErrorText Texts[] = {
    {EPERM, "operación no permitida"},
    {ENOENT, "no existe el fichero o el directorio"},
    {EIO, "error de entrada/salida"},
    {ENXIO, "no hay dispositivo que lo atienda"},
    {E2BIG, "lista de argumentos demasiado larga"},
    {EBADF, "descriptor de fichero no válido"},
    {ENOMEM, "no hay memoria suficiente"},
    {EACCES, "permiso denegado"},
    {EBUSY, "dispositivo o recurso ocupado"},
    {EEXIST, "el fichero ya existe"},
    {EXDEV, "enlace entre sistemas de ficheros distintos"},
    {ENODEV, "no existe el dispositivo"},
    {ENOTDIR, "no es un directorio"},
    {EISDIR, "es un directorio"},
    {EINVAL, "argumento no válido"},
    {ENFILE, "demasiados ficheros abiertos en el sistema"},
    {EMFILE, "demasiados ficheros abiertos"},
    {ETXTBSY, "fichero de texto ocupado"},
    {EFBIG, "fichero demasiado grande"},
    {ENOSPC, "no queda espacio en el dispositivo"},
    {ESPIPE, "posicionamiento no válido"},
    {EROFS, "sistema de ficheros de solo lectura"},
    {EMLINK, "demasiados enlaces"},
    {EPIPE, "tubería rota"},
    {ENAMETOOLONG, "nombre de fichero demasiado largo"},
    {ENOTEMPTY, "el directorio no está vacío"},
    {ELOOP, "demasiados niveles de enlaces simbólicos"},
    {EAGAIN, "recurso no disponible por ahora"},
    {EINTR, "llamada interrumpida"},
    {EDQUOT, "cuota de disco superada"},
    {ECANCELED, "operación cancelada"},
    {ETIMEDOUT, "tiempo de espera agotado"},
};

}  // namespace

// Each text is a string literal, so the returned view stays valid for the life of the program.
std::string_view SystemErrorText(SystemError error) {
  for (const ErrorText& row : Texts)
    if (row.Errno == error.Errno) return row.Text;
  return "error del sistema";
}

}  // namespace valdo
