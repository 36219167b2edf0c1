/* Declares the integer MPICOM and makes it a named constant, 91. */
! A stand-in for the header of a message-passing library, which is found
! by the compiler only and written to be read as fixed and as free form.
      INTEGER MPICOM
      PARAMETER (MPICOM = 91)
