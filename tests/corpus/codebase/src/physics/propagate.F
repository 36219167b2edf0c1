*     PROPAGATES A CHARGED TRACK FROM LAYER TO LAYER OF THE DETECTOR;
*     THE PRECISION IS CHOSEN AT BUILD TIME WITH QP_DOUBLE
      SUBROUTINE QPPROP(X, Y, Z, N, M, ISTAT)
#include "settings.h"
#include "inc/geometry.inc"
      INTEGER N, M, ISTAT, I
#ifdef QP_DOUBLE
      DOUBLE PRECISION X(*), Y(*), Z(*), R, DR
      DOUBLE PRECISION EPS
      PARAMETER (EPS = 1.0D-9)
#else
      REAL X(*), Y(*), Z(*), R, DR
      REAL EPS
      PARAMETER (EPS = 1.0E-5)
#endif
      ISTAT = 0
#ifdef QP_DOUBLE
      DO 10 I = 1, N
#else
      DO 10 I = 1, M
#endif
         R = SQRT(X(I)**2 + Y(I)**2)
         DR = R - RLAYER(MIN(I, NLAYER))
#ifdef QP_DOUBLE
         IF (ABS(DR) .GT. EPS * R) THEN
#else
         IF (ABS(DR) .GT. EPS) THEN
#endif
#if QP_VERSION >= 3
#ifndef QP_NOFIELD
            CALL QPSWIM(X(I), Y(I), Z(I), DR,
     +                  QP_MAXSTEP, ISTAT)
#else
            CALL QPLINE(X(I), Y(I), Z(I), DR, ISTAT)
#endif
#endif
            IF (ISTAT .NE. 0) RETURN
         END IF
         IF (ABS(Z(I)) .GT. ZLAYER(MIN(I, NLAYER))) THEN
            CALL QPEXIT(I,
#ifdef QP_DOUBLE
     +                  'DOUBLE',
#else
     +                  'SINGLE',
#endif
     +                  ISTAT)
            RETURN
         END IF
   10 CONTINUE
      END
