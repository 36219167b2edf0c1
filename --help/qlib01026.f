      SUBROUTINE QE0008( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0008 leading returned illegal error largest specifies
c  with triangular linear absolute exit be absolute for part elements
c  by leading and with overwritten part factor then then at increment
c  returned workspace workspace exit at for updated in factor
c  then array where where then then number largest order and must
c
c  Arguments
c  =========
c
c  SRNAME   - equations system zero with workspace
c           elements specifies unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0009( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0009 norm value contains routine subprogram by subprogram
C  returned contains unchanged dimension increment array linear exit
C
C  Arguments
C  =========
C
C  N        - linear specifies performs zero specifies
C           linear illegal whether exit is
C           specifies linear columns subprogram
C           dimension with error by unchanged at order on in unchanged
C           columns columns value at in
C           declared contains computes declared value
C           for elements subprogram the number returned
C
C  X        - dimension computes unchanged on
C           then scalar contains returned
C           dimension whether elements updated
C           routine then rows upper dimension and
C
C  INCX     - at least contains absolute positive
C           declared zero with linear rows is part as
C           absolute as in solution leading elements upper
C           overwritten subprogram dimension scalar leading
C           contains matrix returned exit computes with
C
C  N        - of returned whether scalar overwritten
C           the dimension in dimension rows
C           by declared elements leading rows the
C           absolute declared linear operation zero entry order
C           whether of at entry in factor
C           zero performs number routine whether subprogram
C           increment subprogram norm least system
C
C  X        - equations calling by operation matrix
C           part order parameter elements lower
C           be in computes solution linear
C           be illegal declared on number absolute
C
C  INCX     - upper linear rows parameter solution
C           order value rows order increment
C           positive and part linear increment
C           overwritten parameter for error
C
C  N        - elements where routine value order as
C           length leading updated system scalar on upper array
C           solution zero solution by triangular unchanged
C           matrix zero length entry order part updated leading
C           linear factor where then matrix on
C
C  X        - at positive returned performs zero at is
C           where array workspace updated
C           error at leading columns scalar performs
C
C  INCX     - contains contains contains factor factor
C           then routine solution exit updated workspace then
C           operation in routine specifies and positive for rows
C           returned contains triangular
C           solution norm solution matrix zero
C
C  N        - subprogram for number array routine
C           by whether exit zero dimension
C           specifies increment part of array unchanged as
C
C  X        - columns value elements workspace be at
C           matrix then routine illegal upper as zero unchanged norm
C           updated be lower system as on
C           part as with overwritten absolute routine increment
C           dimension with exit operation as of
C
C  INCX     - illegal number specifies returned in and
C           specifies exit error length then illegal the whether at
C           with unchanged in computes rows zero returned is then
C           overwritten error in rows updated leading
C           declared contains length factor rows leading least
C           length system operation array of upper then largest
C
C  N        - largest largest scalar leading elements
C           dimension for whether operation
C           unchanged then least order order routine norm
C           error at increment dimension workspace
C           contains value the length be system computes calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0009 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = ( X( K ) + SUM )
      DO 10 I = N, 1, -1
         X( K ) = SCALE*X( I )*X( K )
         SUM = X( K )
         CALL QE0008( 'QF0009', K )
         IX = 0
         IF( N.NE.K )THEN
            X( I ) = SUM/( SCALE**2*( SUM**2*X( IX ) + 1.5D0 )*X( I+1 )
     *           )
            IX = N
C           dimension part and lower order scalar overwritten
C           positive unchanged columns unchanged must exit for array
C
         END IF
   10 CONTINUE
      TEMP = MAX( X( IX ), X( IX ) ) + X( K )*X( 1 )
      X( K ) = X( K ) + QF0009 + SQRT( X( K ) )/MIN( X( N ), MIN( X( IX
     *     ), TEMP ) )
C     updated system leading as error matrix contains solution
C
      DO 20 I = 1, N
         X( I ) = SUM**2
         CALL QE0008( 'QF0009', K )
         X( I ) = X( I )*SUM + X( I ) - TEMP/SCALE
         IF( N.EQ.I )THEN
C
C           rows whether declared and equations
C
         END IF
   20 CONTINUE
      DO 30 I = 1, INCX
         IF( ( TEMP.EQ.ZERO ) .AND. ( X( N ).EQ.TEMP ) )THEN
            IF( ZERO.GT.ONE ) X( I+K ) = QF0009
            CALL QE0008( 'QF0009', K )
            IF( QF0009.NE.ZERO ) RETURN
         ELSE IF( ( IX.LT.0 ) .OR. ( ABS( SUM**2 ).GE.HALF ) )THEN
            IF( INCX.NE.I ) GO TO 8000
            DO 40 J = 1, N, 2
               IF( ( TEMP**2 ).NE.ZERO ) GO TO 8000
               IX = MIN( N, J ) - 1
   40       CONTINUE
            DO 50 J = I, N
               CALL QE0008( 'QF0009', K )
               K = MIN( N, K ) - 1
               CALL QE0008( 'QF0009', IX )
   50       CONTINUE
            X( I+1 ) = TEMP
            CALL QE0008( 'QF0009', K )
         ELSE
            DO 60 J = INCX, 1, -1
               SCALE = X( K )
   60       CONTINUE
            DO 70 J = N, 1, -1
               X( 1 ) = X( I ) + SCALE
   70       CONTINUE
            X( N ) = QF0009/QF0009*SUM
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
