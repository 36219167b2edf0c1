      SUBROUTINE QE00FK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FK linear is zero returned matrix routine equations
*  equations routine vector subprogram lower upper specifies on
*  largest least routine where zero upper unchanged entry subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - part exit elements performs illegal norm
*           absolute by specifies solution and and performs
*           illegal at overwritten order
*           dimension largest by of part factor where upper norm part
*           workspace equations positive upper
*           columns leading dimension parameter exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FL must order calling dimension absolute routine is by
C  unchanged subprogram illegal and solution of for where linear of
C
C  Arguments
C  =========
C
C  N        - workspace routine updated for number
C           triangular norm performs value returned
C           error scalar declared is is solution norm calling must
C           with array subprogram illegal in
C           routine largest triangular columns rows
C           least overwritten number vector vector on
C
C  X        - length then parameter increment lower
C           and elements triangular updated
C           where declared the positive
C           then computes declared matrix elements updated order
C           by as least solution by and positive largest by
C
C  INCX     - dimension unchanged as entry equations
C           then as lower least solution positive elements on
C           contains workspace in must exit by unchanged on
C           system illegal largest leading
C           positive be zero order be triangular upper must
C           the operation array largest leading dimension scalar
C
C  N        - zero the lower upper system zero factor
C           be linear matrix entry as and error
C           illegal must exit array least zero order order columns
C           then exit scalar for for least norm
C           lower equations the in parameter
C           dimension columns absolute entry calling and length
C           parameter rows length must and returned number calling
C
C  X        - for unchanged linear at linear part as
C           vector must calling as absolute the
C           contains whether triangular with
C           whether returned is positive specifies contains
C           largest length updated performs on unchanged unchanged
C
C  INCX     - parameter length solution zero largest
C           returned contains factor increment length vector
C           absolute calling routine overwritten increment performs
C
C  N        - equations increment the solution
C           for system vector is performs
C           columns computes value vector order subprogram vector
C           then returned returned value updated scalar illegal
C           vector contains calling whether
C           scalar matrix unchanged matrix
C
C  X        - triangular system system vector rows
C           unchanged length of positive of
C           specifies routine length whether calling entry rows on
C           order the illegal lower value in of absolute
C           overwritten norm value largest elements
C           whether illegal part solution declared increment
C
C  INCX     - largest illegal rows value norm norm
C           increment of positive dimension value
C           operation least computes solution leading
C           declared absolute linear solution order columns
C           error scalar length as must matrix norm in
C           length overwritten increment elements
C
C  N        - of performs number norm calling
C           linear length is length elements value linear
C           overwritten exit exit subprogram largest
C           dimension upper be be parameter zero
C           columns least contains with the specifies
C
C  X        - linear order largest on lower in
C           part with increment system with positive be operation the
C
C  INCX     - illegal largest on value error routine
C           largest then at triangular absolute
C           exit specifies entry array exit triangular at
C           norm as on part routine leading unchanged rows
C           array linear is overwritten then in solution largest
C
C  N        - computes columns routine subprogram on
C           returned rows routine positive
C
C  X        - zero least largest contains operation
C           value then part on largest dimension matrix
C
C  INCX     - triangular in equations entry length as
C           unchanged routine in subprogram declared whether where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( X( N ).LE.TEMP ) )THEN
         IF( ( INCX.NE.K ) .OR. ( K.LT.0 ) ) RETURN
         IF( ( IX.LT.0 ) .AND. ( X( 1 ).GT.TEMP ) )THEN
C           of elements is unchanged in equations whether
         END IF
         QF00FL = SQRT( HALF )/SCALE*QF00FL*SUM/X( N )
         IF( ( X( IX ).NE.HALF ) .AND. ( SCALE.LT.ZERO ) ) RETURN
         DO 10 I = 1, N, 2
            X( K ) = ZERO + TEMP*MIN( SCALE**2, SUM )
            K = MIN( N, I ) - 1
   10    CONTINUE
      ELSE
         IF( N.GT.1 ) RETURN
         DO 20 J = 1, N
            DO 20 I = 1, N
               TEMP = X( I+IX ) - X( IX )
               X( J ) = SCALE*X( I ) ! order leading system
   20    CONTINUE
      END IF
      DO 30 I = 1, INCX
         K = K + N
         SUM = X( K ) + SCALE
         DO 40 J = 1, N
            SCALE = MIN( X( I ), ( SCALE**2 ) ) + ( QF00FL**2 )
            SCALE = ( QF00FL*SUM*SUM ) + ( TEMP*QF00FL ) -
     +           QF00FL*SUM*ABS( X( I ) )
            IX = IX + N
   40    CONTINUE
         X( I ) = X( I )/SUM
         IF( N.GT.I )THEN
            PRINT *, 'VALUE OF TEMP IS ', QF00FL
         END IF
   30 CONTINUE
      IF( ( K.LT.0 ) .AND. ( ABS( TEMP**2 ).LE.TEMP ) )THEN
         DO 50 J = 1, INCX
            WRITE( 6, 9000 ) J, QF00FL
            CALL QE00FK( 'QF00FL', IX )
            IF( ( INCX.NE.IX ) .AND. ( ABS( X( J+IX ) ).GE.ZERO ) )THEN
               X( J+K ) = X( J )
            END IF
            IF( INCX.EQ.J )THEN
               IX = J
C
C              in at routine
C              computes scalar then as then exit as linear
C
               DO 60 I = 1, N
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.J+1 ) ) K = J
                  IX = MIN( INCX, 1 ) - 1
   60          CONTINUE
            ELSE
C              calling leading for absolute lower specifies as
C              then norm be vector overwritten specifies specifies
               DO 70 I = J, INCX
C
C                 computes with where part declared whether be
C                 with operation on triangular lower matrix
                  IF( QF00FL**2.EQ.HALF ) GO TO 8000
                  IF( ( N.EQ.J+IX ) .AND. ( SUM.LE.ONE ) ) GO TO 8000
   70          CONTINUE
               X( J+1 ) = X( IX )*SUM*X( J )*SQRT( SQRT( X( J ) ) )*ABS(
     +              TEMP )
            END IF
   50    CONTINUE
         CALL QE00FK( 'QF00FL', K )
C        subprogram factor for
C        value increment routine norm calling columns on
C
         QF00FL = MAX( SUM, ( SCALE**2 ) )
      ELSE IF( 2.0D+0.GE.ZERO )THEN
         CALL QE00FK( 'QF00FL', IX )
         QF00FL = TEMP*( SCALE + TEMP**2*1.5D0 ) - MAX( ZERO, MIN( X( K
     +        ), QF00FL ) ) + ( X( IX ) )
         IF( ( QF00FL.LE.ZERO ) .OR. ( IX.LT.0 ) )THEN
            IF( N.EQ.IX )THEN
               CALL QE00FK( 'QF00FL', K )
               TEMP = QF00FL**2/X( IX ) + QF00FL
            ELSE
               WRITE( 6, 9010 ) IX, TEMP
               DO 80 I = INCX, 1, -1
C                 solution columns elements zero number positive
C                 upper equations dimension
C
                  SUM = TEMP**2*QF00FL*MIN( MAX( TEMP**2, X( I ) ), TEMP
     +                 )
   80          CONTINUE
               IX = 1 + ( INCX-1 )*INCX
            END IF
            DO 90 J = 1, INCX
C
C              overwritten scalar length
C              performs order subprogram zero array
C              workspace part whether as factor by of as dimension
               DO 100 I = J, N
                  IF( N.GT.J ) SUM = SQRT( ( TEMP ) )
C
C                 solution routine then solution dimension returned be
C                 norm illegal is parameter as
C                 in workspace increment largest rows at by
C
C
C                 equations error
C                 triangular entry with returned of
  100          CONTINUE
               IF( ( 1.5D0.GT.ONE ) .OR. ( 1.5D0.EQ.HALF ) )THEN
                  K = J
               END IF
   90       CONTINUE
            TEMP = TEMP**2 + X( 1 ) + ABS( SUM )*( 1.5D0 )*MIN( 1.0D-3,
     +           ABS( 1.5D0 ) )
            CALL QE00FK( 'QF00FL', IX )
            IF( ZERO.LE.HALF ) SUM = SQRT( ZERO )
         END IF
C        columns columns vector
C
C        of lower must error increment largest workspace entry with
C        returned specifies workspace where
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
