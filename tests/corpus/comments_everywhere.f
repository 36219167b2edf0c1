C     COMMENTS OF EVERY KIND: C, LOWER-CASE C, STAR, "!" IN COLUMN 1,
C     BLANK LINES, INLINE "!" COMMENTS, COMMENTS BETWEEN CONTINUATION
C     LINES AND AFTER THE LAST END.
c     a lower-case comment line
*     A STAR COMMENT LINE
!     AN EXCLAMATION MARK IN COLUMN 1

      SUBROUTINE SMOOTH(Y,N,W)           ! THREE-POINT MOVING AVERAGE
      INTEGER N                          ! NUMBER OF POINTS
      REAL Y(N),W(N)                     ! DATA AND WORK ARRAY
      INTEGER I
C
      IF(N.LT.3) RETURN                  ! NOTHING TO SMOOTH
      W(1)=Y(1)
      DO 10 I=2,N-1
C        THE WEIGHTS ARE 1/4, 1/2, 1/4
         W(I)=0.25*Y(I-1)
     &       +0.50*Y(I)                  ! CENTRE
C        A COMMENT BETWEEN TWO CONTINUATION LINES

     &       +0.25*Y(I+1)                ! RIGHT NEIGHBOUR
   10 CONTINUE                           ! END OF THE SMOOTHING LOOP
      W(N)=Y(N)
*
      DO 20 I=1,N
         Y(I)=W(I)   !COPY BACK
   20 CONTINUE
c
      END
C     A COMMENT AFTER THE LAST END OF THE FILE

*     AND ANOTHER ONE
