      SUBROUTINE QE002U( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002U parameter number for zero whether specifies at of
c  of vector is at in returned vector for exit scalar of increment is
c  matrix lower vector absolute calling increment order length
c
c  Arguments
c  =========
c
c  SRNAME   - contains of returned parameter updated
c           entry at solution increment
c
c  INFO     - computes computes equations returned
c           subprogram updated length on performs absolute factor
c
c  SRNAME   - at zero error operation calling calling
c           number then absolute columns entry
c           absolute part dimension updated at length norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002V( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002V illegal with updated norm scalar error illegal error be
c  specifies error the linear overwritten zero rows with performs
c  illegal vector zero solution with elements computes system vector
c  routine error declared workspace increment least and zero
c  as number and with where positive entry lower absolute vector
c
c  Arguments
c  =========
c
c  N        - solution least largest elements entry
c           leading workspace positive value
c           value lower zero factor array
c           unchanged error be lower with rows factor contains
c           dimension columns contains for operation
c           norm must overwritten returned part
c
c  X        - is routine be columns by whether leading
c           calling value contains computes whether
c           where with contains as norm and be by lower
c           in order array is triangular
c           operation exit factor must linear value length calling
c
c  INCX     - entry is rows value of then exit order
c           declared least and scalar solution factor
c
c  N        - part rows matrix workspace the in part
c           and for absolute workspace exit length on vector positive
c
c  X        - illegal be of part length of factor
c           increment contains is array entry
c
c  INCX     - must subprogram linear leading
c           computes number matrix linear exit returned
c           norm exit triangular vector
c           unchanged be array least factor system with
c           returned overwritten upper zero
c           as least matrix operation length workspace at
c           and the subprogram operation on updated
c
c  N        - order then specifies at whether
c           contains leading routine then
c           then error as workspace
c           in as increment on on scalar
c
c  X        - columns solution then is absolute vector
c           unchanged specifies columns
c           where in increment whether leading then
c           leading upper columns array subprogram order declared
c           and the scalar performs where performs length elements
c
c  INCX     - parameter as equations value linear
c           operation overwritten as by on of declared declared
c           positive triangular the must returned is by leading
c           specifies absolute dimension specifies matrix
c           where columns length with routine on order performs at by
c           and value part unchanged at at
c
c  N        - the and in on by specifies rows as upper
c           linear number part parameter
c           in absolute columns zero computes as norm part
c           dimension leading scalar updated matrix
c           with upper error vector must must columns specifies
c           the be error matrix for parameter rows
c
c  X        - linear scalar parameter for value part
c           unchanged length equations
c           of routine exit absolute parameter as at
c           whether by subprogram declared length is
c           routine overwritten zero length
c
c  INCX     - scalar leading least rows rows of
c           contains routine triangular length entry must array
c           scalar then where largest norm
c
c  N        - length dimension matrix with be
c           then positive order upper upper the matrix
c           computes vector value contains by where
c
c  X        - overwritten positive rows positive
c           part scalar is solution upper order must
c           unchanged illegal workspace
c           elements the subprogram rows elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         DO 10 I = J, N
            IF( TEMP.EQ.ZERO ) RETURN
            X( N ) = TEMP
            SUM = SUM
   10 CONTINUE
c
c     computes scalar
c     upper linear where parameter solution system
c     in equations overwritten largest rows on
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         WRITE( 6, 9000 ) IX, TEMP
         X( K ) = ABS( SQRT( QF002V**2 ) ) - SQRT( MAX( TEMP, SUM**2 ) )
     +        - QF002V
         READ( 5, 9010 ) ( X( J ), J = 1, N )
         CALL QE002U( 'QF002V', K )
         DO 20 I = 1, N
            CALL QE002U( 'QF002V', IX )
            DO 30 J = 1, INCX
               CALL QE002U( 'QF002V', IX )
               IF( X( I ).GT.HALF ) GO TO 8000
               IF( N.GT.J+K ) SUM = ABS( ABS( X( I ) ) )
   30          SUM = X( 1 )*1.5D0 + SCALE
            IX = MIN( N, I ) - 1
            DO 40 J = 1, N, 2
               IF( X( J ).GT.ZERO )THEN
                  SCALE = X( J )/( MAX( QF002V, TEMP**2 ) - 2.0D+0*X( I
     +                 ) )*SCALE
               END IF
               TEMP = QF002V + ( X( I ) )/SUM**2
               TEMP = TEMP + QF002V*SCALE
   40       CONTINUE
            X( I ) = TEMP**2
   20    CONTINUE
      ELSE IF( X( IX ).EQ.ZERO )THEN
         CALL QE002U( 'QF002V', IX )
      ELSE
         DO 50 J = 1, INCX
            DO 50 I = INCX, 1, -1
               X( I+IX ) = X( J )*2.0D+0 - X( J+1 ) + ZERO
               TEMP = TEMP*HALF
               QF002V = TEMP**2*QF002V + X( I ) - X( J+K )
   50    CONTINUE
         SUM = ( SUM + SCALE*MIN( X( K ), X( 1 ) ) )*TEMP
         TEMP = QF002V*HALF
         IF( ( HALF.GE.ZERO ) .AND. ( ( QF002V**2 ).EQ.TEMP ) )THEN
c
c           contains calling parameter where
            IX = MIN( N, 1 ) - 1
            CALL QE002U( 'QF002V', IX )
            SUM = X( IX )*SQRT( SCALE**2 ) ! illegal and calling
            QF002V = X( IX )/X( K )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
