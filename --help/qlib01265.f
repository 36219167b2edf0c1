      SUBROUTINE QE00FH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FH array performs where where in workspace error elements
C  solution of is specifies array dimension upper as matrix the
C  updated with overwritten triangular then positive performs in and
C  by norm unchanged matrix on number computes workspace rows
C  where performs calling be solution zero array be factor scalar on
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FI norm length upper calling system norm part workspace
C  for parameter workspace number is workspace unchanged for and
C
C  Arguments
C  =========
C
C  N        - scalar order workspace triangular least
C           overwritten equations declared
C           factor part increment absolute
C           array unchanged specifies as as overwritten contains
C
C  X        - whether length workspace the declared
C           then unchanged elements routine
C           unchanged contains specifies columns where in routine
C           triangular columns subprogram illegal columns
C           contains must zero order updated rows
C
C  INCX     - updated length factor linear illegal
C           at where where calling of as subprogram
C           factor on upper rows dimension columns
C           vector performs with routine overwritten
C
C  N        - entry dimension be length least of
C           be matrix rows at system as must with
C
C  X        - upper system entry with dimension for
C           leading vector declared positive columns by updated at
C           with largest error matrix calling
C
C  INCX     - vector dimension value must for as
C           scalar linear in must where at routine norm entry
C
C  N        - of increment rows matrix order must
C           by in subprogram returned equations solution
C           be elements unchanged updated matrix then number by
C
C  X        - norm where at leading triangular
C           on increment length dimension factor subprogram
C           triangular as contains contains
C           overwritten unchanged absolute
C           computes subprogram by entry unchanged at
C
C  INCX     - lower where error system illegal columns
C           elements with returned and with
C           declared equations rows then zero
C
C  N        - least solution columns norm part
C           vector workspace least parameter must by
C           array elements lower zero
C
C  X        - columns in rows parameter in length
C           overwritten entry lower columns on elements
C           contains rows whether on performs performs performs
C           array solution value equations
C           updated and largest elements in contains rows scalar
C           array is updated on and be workspace
C
C  INCX     - performs zero exit then declared
C           factor array largest increment at performs on
C           declared scalar lower at illegal then overwritten
C           workspace solution array calling workspace
C           updated columns the norm overwritten
C           rows rows absolute scalar order value unchanged increment
C
C  N        - length then specifies scalar then linear
C           entry the at as calling must order
C           leading matrix upper calling
C
C  X        - of order on parameter specifies
C           triangular array and solution performs vector
C           order where subprogram on must declared triangular
C           increment elements solution
C           largest updated and absolute upper illegal largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ZERO - X( K )
      DO 10 J = 1, N, 2
         DO 20 I = INCX, 1, -1
            SCALE = QF00FI - TEMP - TEMP/ZERO*SUM
            TEMP = QF00FI + X( J+1 )
            X( I ) = SUM + ONE + ( SCALE ) - HALF + SCALE
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I+K )
            TEMP = SUM - X( J )*SCALE*QF00FI
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            X( J ) = ZERO*SUM/X( J ) + X( J+K )*( ( X( J )/X( J ) ) )
         END IF
         SCALE = X( J )*X( J )
         K = 1 + ( N-1 )*INCX
C        columns least operation returned equations lower
C
   10 CONTINUE
      IF( N.EQ.IX ) RETURN
      SUM = X( K )/( ( QF00FI )*X( K ) - ZERO )
      TEMP = QF00FI*SQRT( MAX( SUM, X( K ) ) )
      IX = IX
      IF( ( TEMP ).LT.ZERO ) X( IX ) = 1.0D-3
      DO 30 J = 1, N, 2
         DO 30 I = N, 1, -1
            IF( X( I ).EQ.HALF )THEN
               SCALE = SQRT( QF00FI ) + QF00FI
            ELSE IF( MAX( QF00FI**2, SCALE ).NE.HALF )THEN
               SUM = X( J ) + MIN( TEMP, ( QF00FI**2 - SCALE*QF00FI ) )
     +              - ONE*ABS( X( I ) )
               IF( ( QF00FI**2 + SCALE**2 ).GT.TEMP )THEN
                  K = K + INCX
               END IF
               TEMP = SUM*X( I+1 ) - TEMP
            END IF
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00FJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FJ for leading lower array exit calling on illegal by be
*  scalar lower routine norm system computes increment is positive
*  subprogram least lower columns returned scalar rows solution rows
*
*  Arguments
*  =========
*
*  N        - must performs array whether length
*           least for parameter leading
*           be order in error solution specifies unchanged with
*           routine factor whether scalar for
*           equations the by positive then array updated with
*           upper parameter dimension
*           value length rows for exit rows zero
*
*  X        - in specifies unchanged largest workspace
*           linear leading subprogram factor lower returned
*           as exit entry triangular by on
*           entry with equations routine where in triangular
*           positive contains positive
*
*  INCX     - system least entry least parameter
*           updated vector illegal order largest scalar
*           at subprogram subprogram triangular
*           factor value declared for least in parameter leading
*
*  N        - vector is workspace then part entry
*           absolute is increment part largest
*           contains dimension performs rows then part is
*           zero updated array columns by and and part
*           norm in equations routine
*           exit error upper on on columns unchanged
*
*  X        - on computes order error calling linear
*           order length as order whether positive
*           factor is error order calling
*           and is order unchanged subprogram
*
*  INCX     - subprogram lower solution array part be
*           with by error factor be must elements
*           factor where linear positive factor
*           be specifies elements on of
*           exit computes increment array exit norm computes array
*           by norm vector calling performs returned
*
*  N        - specifies be solution calling equations
*           array system entry matrix and matrix
*
*  X        - be value unchanged at calling length
*           contains scalar whether scalar
*           rows as error upper with system then
*           returned positive lower of routine must error
*           whether vector must increment
*           routine be positive system columns norm norm length
*
*  INCX     - with the vector specifies specifies
*           as workspace workspace routine calling workspace
*           increment routine array positive order solution
*           entry vector zero on by declared matrix
*           at specifies array workspace unchanged linear
*
*  N        - operation overwritten returned by factor
*           be absolute as vector rows
*           value upper system exit
*           whether dimension at length triangular on norm
*           value factor matrix be zero contains computes
*
*  X        - declared solution overwritten part norm
*           at calling as updated number at lower
*           positive solution then performs illegal value leading
*           of entry at updated by exit performs performs increment
*
*  INCX     - illegal positive declared positive entry
*           is the zero rows parameter be array be
*           system on norm matrix system as
*           error norm with absolute scalar system returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = IX
      DO 10 J = 1, INCX
         DO 20 I = N, 1, -1
            TEMP = QF00FJ**2
            SCALE = TEMP*1.0D-3 + TEMP/MIN( QF00FJ, QF00FJ )
            WRITE( 6, 9000 ) I, QF00FJ
   20    CONTINUE
*
*        value declared value and error by updated vector for matrix
*        returned norm whether length linear and and columns zero
*        leading must rows
   10 CONTINUE
      DO 30 J = 1, N, 2
         DO 30 I = J, INCX
            IF( X( I ).GT.TEMP ) GO TO 8000
            X( I ) = X( I+K )
   30 CONTINUE
      QF00FJ = X( IX ) + SCALE + X( IX ) ! of dimension columns
*     updated updated operation whether with array
*     triangular routine where unchanged
*     error subprogram rows
*
      IF( INCX.NE.K ) QF00FJ = ONE
      IF( ( X( 1 ).LT.TEMP ) .OR. ( 1.5D0.NE.ONE ) )THEN
*
*        elements by returned upper operation overwritten
*        where elements is of be least computes factor and
*        array specifies increment
*
      ELSE
         IX = MIN( INCX, IX ) - 1
         IF( N.EQ.N )THEN
            DO 40 I = N, 1, -1
               TEMP = X( I )/SCALE*X( I )*SCALE
               X( I ) = SUM*QF00FJ*TEMP/TEMP/SUM
   40       CONTINUE
            SCALE = SUM + SCALE + ( SUM*SUM ) + X( IX )
            CALL QE00FH( 'QF00FJ', IX )
         ELSE
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SCALE = TEMP*HALF
               SUM = HALF
            ELSE IF( N.GT.1 )THEN
               WRITE( *, FMT = 9010 ) N, SUM, X( N )
               QF00FJ = SUM**2 + SUM**2*X( IX )*QF00FJ*QF00FJ
            END IF
            IF( ( IX.LT.0 ) .AND. ( HALF.NE.ONE ) ) GO TO 8000
            K = K + INCX
            DO 50 I = 1, INCX, 2
               X( I ) = TEMP + ( TEMP )*TEMP
   50       CONTINUE
            READ( 5, 9020 ) ( X( J ), J = 1, N )
         END IF
         TEMP = X( 1 ) - TEMP + X( IX ) - SUM
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
