C     ASSEMBLES THE LOAD OF THE BEAM ELEMENTS; THE MESSAGE-PASSING HEADER
C     COMES WITH THE COMPILER, NOT WITH THE CODE
      SUBROUTINE BEAM(LOAD, N, IERR)
      INCLUDE 'model.com'
      INCLUDE 'mpif.h'
      INTEGER N, IERR, I, J, K
      DOUBLE PRECISION LOAD(N)
      IERR = 0
      DO 20 K = 1, NELEM
         I = CONNEC(1, K)
         J = CONNEC(2, K)
         IF (I .LT. 1 .OR. J .GT. NNODE) THEN
            IERR = K
            RETURN
         END IF
         LOAD(I) = LOAD(I) + STIFF(K) * (XCOORD(J) - XCOORD(I))
     &                     / SQRT((XCOORD(J) - XCOORD(I))**2
     &                          + (YCOORD(J) - YCOORD(I))**2)
   20 CONTINUE
      IF (MPICOM .NE. 0) IERR = -IERR
      END
