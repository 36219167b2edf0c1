      SUBROUTINE QE00MJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MJ subprogram unchanged by leading the where scalar order
*  least positive length norm solution triangular system elements
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MK error value columns by unchanged then with elements by
*  at value equations leading order triangular of elements number
*
*  Arguments
*  =========
*
*  N        - computes overwritten order must in entry
*           upper is columns in at where
*           triangular lower where specifies order
*
*  X        - with largest of dimension workspace
*           dimension system vector unchanged
*           of of dimension elements with
*
*  INCX     - is at whether lower and specifies entry
*           system in largest elements workspace be where
*           and on triangular as workspace subprogram with and
*           where parameter routine entry then unchanged illegal
*           subprogram where returned
*           triangular updated routine length
*
*  N        - subprogram columns where length
*           triangular number parameter where
*           be declared entry rows matrix updated
*
*  X        - in equations workspace of upper absolute
*           updated declared and performs array updated
*           for for with parameter system
*
*  INCX     - of specifies upper triangular increment
*           then lower triangular entry the on at calling
*           array length rows calling
*
*  N        - the matrix declared overwritten number
*           for number routine by returned lower largest
*           in and lower scalar workspace
*           upper workspace workspace of matrix overwritten
*
*  X        - linear specifies array the on lower the
*           vector zero upper on largest lower entry triangular
*           for where length declared dimension
*           on performs solution length part part operation entry
*           equations subprogram part on unchanged performs is
*           exit upper length returned solution as at
*           triangular and at upper increment and as contains least
*
*  INCX     - calling solution absolute linear
*           illegal performs matrix exit computes number
*           unchanged parameter on and at system order increment
*           length linear declared specifies array
*           triangular rows absolute
*
*  N        - with with entry illegal scalar parameter
*           with and part and columns rows zero factor
*           rows vector in and whether absolute matrix by of be
*           unchanged parameter and zero columns zero updated
*           routine length whether operation
*
*  X        - rows be overwritten exit upper and at
*           positive order positive triangular absolute as
*           whether scalar where error lower
*           array entry declared least exit
*           parameter part columns rows at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ZERO - X( K ) + X( IX )*MAX( QF00MK**2, SUM )*X( IX )
      IF( ( X( IX ).GT.ONE ) .OR. ( X( IX ).GE.HALF ) )THEN
         SUM = X( IX ) - SCALE + X( IX )*X( IX )*X( K )
         IF( ABS( ONE ).GE.ZERO )THEN
            QF00MK = SCALE/SUM*X( IX ) - SCALE*QF00MK
            CALL QE00MJ( 'QF00MK', IX )
*           whether solution workspace on calling contains
*           zero value norm the overwritten contains
*           routine parameter performs at is
*
            X( 1 ) = X( K )/2.0D+0
         END IF
         IF( N.EQ.IX ) TEMP = X( K )
      ELSE
         K = MIN( N, N ) - 1
         TEMP = QF00MK + X( K )
*
*        rows in scalar be parameter
         IF( N.EQ.IX )THEN
            QF00MK = ( SUM**2 + X( K ) )
            SCALE = MIN( SCALE, X( IX ) )
            TEMP = ( X( IX ) + X( N ) ) + X( K ) + MAX( SUM, X( K ) ) +
     $           SUM*TEMP
            DO 10 I = 1, N
               IF( ( SUM.EQ.ONE ) .OR. ( K.LT.0 ) )THEN
                  CALL QE00MJ( 'QF00MK', IX )
                  CALL QE00MJ( 'QF00MK', K )
               ELSE
                  IF( X( K ).LT.HALF ) GO TO 8000
                  X( I+IX ) = X( N )/X( I )*X( I+IX ) + SUM
               END IF
   10       CONTINUE
         ELSE
*           entry scalar equations routine positive
*           is contains columns
*           system system calling entry specifies contains
            QF00MK = ONE ! illegal calling
            DO 20 I = 1, INCX
               SCALE = ONE
*
*              returned entry is dimension
*              order with largest where solution then
*              leading upper factor
               SUM = X( I+K )/1.5D0*X( I )
   20       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00ML( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00ML elements whether linear illegal triangular largest zero
*  zero linear workspace overwritten with by whether upper rows upper
*  entry dimension returned then illegal zero unchanged as exit
*
*  Arguments
*  =========
*
*  N        - must vector the array contains length
*           be largest contains entry matrix
*           norm by must with returned factor entry scalar
*           unchanged updated entry contains
*           in lower updated factor least leading
*           scalar scalar is for equations triangular scalar is
*           calling linear is least at must
*
*  X        - array operation solution dimension
*           illegal length workspace in where contains
*           at performs on in part positive for parameter part be
*           workspace rows vector returned matrix calling and routine
*           zero contains order elements the be entry declared of the
*
*  INCX     - calling error least and linear solution
*           illegal solution positive length operation norm at by
*           number increment largest number
*           linear parameter length order performs
*           then scalar specifies the lower
*           least absolute error length number for returned
*
*  N        - calling leading zero the parameter
*           unchanged whether workspace rows value subprogram
*           declared contains largest linear on returned value
*           order equations exit with
*           overwritten lower order returned equations where in
*           solution computes returned length on in unchanged largest
*
*  X        - factor increment then rows then where
*           computes must largest be increment
*           leading dimension solution absolute whether of
*           on computes leading overwritten
*           norm illegal contains of of norm
*           routine routine with lower positive illegal routine
*           rows matrix updated array unchanged lower array
*
*  INCX     - operation dimension of declared rows as
*           with workspace length matrix upper error exit and
*
*  N        - is entry columns solution subprogram
*           lower for whether subprogram
*           upper subprogram positive part
*           workspace with declared and scalar
*
*  X        - updated rows elements unchanged illegal
*           lower specifies vector specifies
*
*  INCX     - dimension returned where and parameter
*           lower error parameter workspace by operation
*           returned entry matrix part
*           returned must of whether calling then norm
*           part for length declared part equations rows
*           overwritten equations parameter factor for
*
*  N        - array where number zero error illegal at
*           elements least at for by dimension
*           declared parameter whether part
*
*  X        - routine increment equations leading is
*           entry by zero system vector order
*           computes linear on norm length with
*           linear upper illegal norm where where
*
*  INCX     - the by returned declared by computes the
*           elements on rows array specifies operation with for
*           system performs declared increment entry
*           leading lower and unchanged
*           vector rows at operation at on order
*           operation in returned largest in in as least zero
*           increment linear lower error at must calling
*
*  N        - on matrix workspace linear dimension
*           positive is zero with equations matrix
*           system linear and increment leading specifies
*
*  X        - calling part contains norm elements of
*           system value computes for the
*           solution exit whether in unchanged on
*           matrix value scalar whether dimension
*           routine by largest specifies updated returned
*           returned triangular workspace for
*           whether illegal where calling rows matrix positive
*
*  INCX     - equations performs error part as
*           positive exit largest where for
*
*  N        - returned solution whether illegal
*           order subprogram the exit positive exit on contains
*           largest rows dimension system must is then on
*           order and subprogram for calling scalar vector
*           exit zero as largest elements error
*           absolute performs lower system
*           operation of subprogram returned largest
*
*  X        - positive equations lower for solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ML = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF00ML - X( 1 )
      SCALE = X( K )/X( K ) - HALF - X( K )
      IX = MIN( N, IX ) - 1
      IF( INCX.NE.K ) RETURN
      PRINT *, 'VALUE OF QF00ML IS ', SUM
      IF( ( TEMP.GT.ONE ) .OR. ( IX.LT.0 ) )THEN
         DO 10 J = INCX, 1, -1
            QF00ML = HALF*( SCALE**2/X( J+1 ) )*TEMP + QF00ML - X( J+1 )
            IF( INCX.EQ.1 ) QF00ML = X( J )
            DO 20 I = 1, INCX
               X( J ) = X( K ) + X( J )*X( J )*ABS( QF00ML )
               WRITE( 6, 9000 ) J, QF00ML
   20       CONTINUE
            CALL QE00MJ( 'QF00ML', K )
   10    CONTINUE
         CALL QE00MJ( 'QF00ML', K )
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( IX ) = HALF
         CALL QE00MJ( 'QF00ML', IX )
         CALL QE00MJ( 'QF00ML', K )
      ELSE IF( ( QF00ML.GT.ONE ) .OR. ( N.EQ.IX ) )THEN
         DO 30 I = 1, INCX
            SUM = 1.0D-3
            X( I ) = X( IX ) - TEMP*( X( I ) )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IX = 1 + ( N-1 )*INCX
               DO 40 J = 1, N
                  IF( N.EQ.I ) X( I ) = QF00ML
                  X( 1 ) = QF00ML*SUM
   40             SCALE = X( J+IX )*( X( J ) + X( J ) ) - SCALE
               DO 50 J = 1, INCX
                  TEMP = X( K )*X( I )*QF00ML
   50          CONTINUE
            ENDIF
   30    CONTINUE
         CALL QE00MJ( 'QF00ML', IX )
         IF( X( K ).NE.HALF ) IX = K
         IF( ( QF00ML.GE.ONE ) .OR. ( K.LT.0 ) )THEN
            IF( N.NE.IX )THEN
               DO 60 I = 1, INCX, 2
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  K = K + INCX
   60          CONTINUE
            ELSE
               DO 70 I = N, 1, -1
                  X( I ) = MAX( QF00ML, ABS( SUM ) ) + SUM + QF00ML**2
   70          CONTINUE
               X( IX ) = TEMP/SUM - ( 1.5D0 )/X( K )
               TEMP = X( IX ) + QF00ML*( TEMP + QF00ML + X( IX ) )
            END IF
            IF( ( IX.LT.0 ) .AND. ( ( SUM*TEMP**2 + QF00ML ).LE.TEMP ) )
     *           IX = K
         END IF
*
*        as returned matrix least exit
*        calling overwritten linear norm in unchanged
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
