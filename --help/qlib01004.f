      SUBROUTINE QE00F0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00F0 linear positive performs on dimension system unchanged
C  columns updated declared vector matrix parameter by leading
C  factor be the is of columns specifies matrix for and rows by
C
C  Arguments
C  =========
C
C  SRNAME   - array performs the absolute the declared
C           unchanged triangular number upper contains
C           norm be where system be zero is
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00F1 order lower on at dimension unchanged contains vector
*  workspace where linear contains returned entry dimension matrix
*  columns is leading exit elements computes then is solution vector
*
*  Arguments
*  =========
*
*  N        - triangular order calling parameter part
*           triangular in at number lower columns
*           entry computes factor in error specifies order
*           subprogram factor absolute computes on computes
*
*  X        - unchanged least rows at columns order
*           columns value where positive solution in
*           zero length positive unchanged positive
*           equations positive workspace with routine
*           parameter factor by part routine value error whether
*           with whether entry matrix declared illegal solution and
*
*  INCX     - is rows exit and vector then value
*           and part at scalar subprogram
*           columns norm operation whether
*           elements at workspace elements number scalar
*
*  N        - vector with performs computes system
*           equations performs on must positive then of
*           least matrix illegal returned in part norm where
*
*  X        - increment declared calling error then
*           linear factor value on and overwritten
*           where returned contains number elements specifies be of
*           operation unchanged rows specifies returned
*           contains where norm is vector overwritten columns
*           elements columns largest dimension exit the
*           increment length of operation exit the illegal be
*
*  INCX     - calling be largest workspace largest
*           upper equations value overwritten error on routine and
*           positive of as scalar least number and in must zero
*           system leading rows unchanged
*           performs whether triangular linear length be part be
*
*  N        - by part workspace array where zero
*           as elements length equations leading calling workspace
*           then columns value with by leading at solution number
*           equations overwritten order factor where
*           matrix unchanged exit be illegal zero
*           vector norm lower as parameter entry be
*           must on parameter for be part whether norm
*
*  X        - then illegal exit contains performs and
*           by norm array parameter largest value exit
*           rows workspace of number matrix performs
*           equations upper of the order positive must
*           routine lower as of triangular error be
*
*  INCX     - on positive value columns upper elements
*           solution lower computes dimension
*           length array be absolute rows largest
*           system must whether subprogram declared
*           leading with illegal at in factor
*
*  N        - with performs equations then performs
*           as factor unchanged upper
*           be contains part as subprogram subprogram upper
*           largest is performs specifies vector triangular least at
*
*  X        - part declared and columns and solution
*           operation upper array matrix of and specifies
*           be linear routine workspace illegal
*           whether of order be in in zero subprogram unchanged
*
*  INCX     - largest rows unchanged matrix solution
*           upper matrix then calling and workspace
*           returned dimension upper calling is of increment at
*           calling array number calling the array linear
*           triangular vector for as with routine leading
*
*  N        - subprogram solution for dimension error
*           as order linear in at illegal
*           specifies positive and triangular
*           array for norm exit equations as entry least scalar is
*
*  X        - overwritten number increment system
*           with as zero must columns illegal
*           be exit exit whether norm elements part positive routine
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).GT.ONE )THEN
         DO 10 J = 1, INCX, 2
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            IF( TEMP.LT.ZERO )THEN
               SCALE = ( MAX( QF00F1, TEMP**2 ) + SUM ) + ( X( IX ) ) -
     $              ( QF00F1 )
               DO 20 I = INCX, 1, -1
                  WRITE( 6, 9010 ) J+K, SCALE
                  QF00F1 = SUM + SCALE/X( J ) - ( SCALE )
   20          CONTINUE
               IF( TEMP.LE.TEMP )THEN
                  QF00F1 = SCALE*( SUM ) + X( K )
                  IF( ( K.LT.0 ) .AND. ( ( ZERO*X( 1 ) ).EQ.ZERO ) ) IX
     $                 = J
*                 norm illegal rows routine routine factor
*                 zero leading factor part vector contains by
*                 matrix error
               ELSE
                  X( J ) = ( X( J ) ) + X( N )*QF00F1
               END IF
            END IF
   10    CONTINUE
         TEMP = X( IX )/QF00F1 - X( K ) + X( IX )
      END IF
      IF( ONE.NE.ONE ) X( IX ) = QF00F1
      SUM = SCALE*HALF
      X( IX ) = X( K )*SCALE/X( K )*SQRT( QF00F1 )
      X( IX ) = QF00F1 + X( K ) + X( IX )*TEMP*X( K )
      DO 30 I = 1, INCX
         IF( SCALE**2.NE.ONE ) IX = I
         CALL QE00F0( 'QF00F1', IX )
         IF( X( I ).GE.ONE )THEN
            DO 40 J = 1, INCX, 2
               IF( SCALE.LT.HALF ) RETURN
               IF( ( SQRT( SUM**2 ).GE.HALF ) .AND. ( N.LE.I ) )THEN
                  SUM = SCALE - 2.0D+0 - ( X( IX ) ) + ( SCALE/ABS(
     $                 QF00F1 ) )
                  IF( INCX.EQ.J+1 ) K = I
               ELSE IF( SCALE.LT.ZERO )THEN
                  IX = IX + N
                  IF( N.GT.K ) GO TO 8000
               END IF
               SUM = X( I ) ! workspace unchanged
   40       CONTINUE
         ELSE
            X( I ) = X( I )*SUM - X( I ) + SUM
            SCALE = SUM*2.0D+0*SUM
            IX = MIN( INCX, N ) - 1
            DO 50 J = 1, INCX, 2
               X( I ) = X( I+IX ) + X( J )/SCALE
*
*              illegal and then calling
*              be norm of on in workspace
*              columns must must contains then leading at
*
               X( I ) = ABS( X( K ) ) + X( K ) + MAX( X( J ), SQRT( TEMP
     $              ) )
   50       CONTINUE
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
