C     THE FORTRAN 90 PREFIXES RECURSIVE, PURE AND ELEMENTAL, BEFORE OR
C     AFTER THE TYPE OF A FUNCTION, IN ANY ORDER AND ANY CASE, AND KIND
C     SELECTORS IN PARENTHESES BEFORE FUNCTION.
      RECURSIVE INTEGER FUNCTION IFACT(N) RESULT(NF)
      INTEGER N
      IF (N .LE. 1) THEN
         NF = 1
      ELSE
         NF = N*IFACT(N-1)
      END IF
      END
      INTEGER RECURSIVE FUNCTION IFIB(N) RESULT(K)
      INTEGER N
      K = N
      IF (N .GT. 1) K = IFIB(N-1) + IFIB(N-2)
      END
      RECURSIVE FUNCTION ISUM(N) RESULT(R)
      INTEGER N
      INTEGER R
      R = 0
      IF (N .GT. 0) R = N + ISUM(N-1)
      END
      PURE REAL*8 FUNCTION SQ(X)
      REAL*8, INTENT(IN) :: X
      SQ = X*X
      END
      ELEMENTAL REAL FUNCTION HALF(X)
      REAL, INTENT(IN) :: X
      HALF = X/2
      END
      REAL*8 PURE FUNCTION CUBE(X)
      REAL*8, INTENT(IN) :: X
      CUBE = X**3
      END
      REAL(KIND=8) FUNCTION TWICE(X)
      REAL(KIND=8) X
      TWICE = 2*X
      END
      CHARACTER(LEN=4) FUNCTION TAG(K)
      INTEGER K
      TAG = 'T'
      IF (K .GT. 0) TAG = 'TPOS'
      END
      RECURSIVE SUBROUTINE HANOI(N, A, B, C)
      INTEGER N, A, B, C
      IF (N .EQ. 0) RETURN
      CALL HANOI(N-1, A, C, B)
      PRINT *, A, C
      CALL HANOI(N-1, B, A, C)
      END
      PURE RECURSIVE SUBROUTINE COUNT(N, K)
      INTEGER, INTENT(IN) :: N
      INTEGER, INTENT(OUT) :: K
      IF (N .LE. 0) THEN
         K = 0
      ELSE
         CALL COUNT(N-1, K)
         K = K + 1
      END IF
      END
      Recursive Double Precision Function Dpow(X, N) Result(P)
      Double Precision X
      Integer N
      P = 1D0
      If (N .Gt. 0) P = X*Dpow(X, N-1)
      End
      elemental pure integer function isign2(i)
      integer, intent(in) :: i
      isign2 = sign(1, i)
      end
