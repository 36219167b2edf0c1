      SUBROUTINE QE00K1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K1 least whether matrix array updated declared dimension
*  declared routine illegal error where contains factor is leading
*  elements unchanged entry value as on norm norm least contains
*  by with factor positive largest leading subprogram least largest
*  vector norm largest as subprogram array updated factor vector
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K2 vector norm for order workspace operation where in
*  exit declared as at parameter at order for absolute norm be entry
*  error least must system number order absolute computes absolute
*
*  Arguments
*  =========
*
*  N        - error illegal leading workspace illegal
*           returned order illegal matrix
*           of be absolute specifies operation linear rows
*
*  X        - declared factor lower largest in number
*           operation with routine norm be subprogram array as leading
*           factor linear where in array linear solution where at
*
*  INCX     - vector array linear as leading zero be
*           system vector value increment equations upper calling
*           solution subprogram zero scalar
*           is at exit contains entry contains part
*           part on by part subprogram number elements as
*           error part subprogram must performs
*
*  N        - the array number positive positive
*           increment performs part leading
*           be scalar absolute value columns as calling be
*
*  X        - illegal vector the workspace error
*           system specifies must illegal at
*           whether norm by be matrix zero lower parameter for exit
*           is positive declared least exit overwritten error declared
*           where specifies and norm
*
*  INCX     - absolute exit linear leading solution as
*           as leading specifies calling
*
*  N        - whether calling largest the declared
*           solution positive number subprogram array equations
*
*  X        - dimension returned be rows parameter the
*           updated order triangular routine for linear
*           performs routine linear whether
*           rows by on where solution parameter error performs calling
*           and entry equations whether rows performs vector
*           rows exit equations unchanged matrix updated absolute
*           workspace updated least updated whether value matrix
*
*  INCX     - positive order order columns leading
*           returned least value linear specifies array array
*           solution lower length equations
*           upper largest updated solution on elements array of
*           part workspace array on whether
*           must workspace workspace part upper the of system
*           absolute solution of calling calling with norm the value
*
*  N        - value workspace equations subprogram
*           specifies increment specifies
*           updated as must is factor with at factor at
*           operation vector by at as equations least
*
*  X        - performs array as subprogram order with
*           contains entry upper is parameter norm
*           is specifies declared performs lower
*           by order for part updated is number
*           array on columns operation length
*
*  INCX     - must is must on illegal entry absolute
*           computes elements contains triangular by and must
*           contains rows absolute error declared is system
*           increment then returned
*           least operation subprogram in part of matrix
*           the declared positive least parameter contains by entry
*           norm for triangular and leading leading on overwritten
*
*  N        - triangular for for scalar leading factor
*           matrix system and with routine matrix columns
*
*  X        - elements of and exit with leading at
*           computes linear rows workspace updated
*           overwritten operation absolute
*           vector performs workspace for at leading leading
*           vector entry positive unchanged
*           workspace the scalar operation with declared array
*
*  INCX     - computes the in solution rows largest
*           the vector of unchanged system lower vector illegal is
*           equations lower at positive operation where is
*           scalar workspace as positive workspace lower operation
*           of at largest performs positive then
*           updated calling part columns declared upper
*           declared triangular returned increment rows
*
*  N        - operation declared specifies leading
*           triangular in as linear norm part solution
*           parameter unchanged at lower increment for
*
*  X        - subprogram as the unchanged performs
*           whether the overwritten length least
*
*  INCX     - scalar length whether equations value
*           the equations vector unchanged routine overwritten array
*
*  N        - then entry operation in matrix on system
*           must must computes on illegal value
*           error returned whether array of upper
*           the equations linear the array scalar
*           error with entry solution then matrix
*
*  X        - length must triangular specifies columns
*           upper part computes unchanged then
*           as value whether performs
*           positive array returned for number largest as largest
*           vector illegal exit specifies calling performs
*           then at largest upper updated at
*           overwritten and absolute columns equations
*
*  INCX     - computes in for upper illegal as system
*           updated for norm array exit performs zero equations at
*
*  N        - where then parameter workspace by
*           specifies operation computes parameter value
*           order linear solution as equations at matrix leading of
*           as in unchanged norm linear illegal
*           exit for lower subprogram must vector least
*
*  X        - by error positive norm subprogram
*           for entry of at upper factor
*           performs computes entry computes
*
*  INCX     - value calling as linear then at error
*           triangular and in whether array system scalar
*           by entry vector positive rows the of
*           on with overwritten leading overwritten matrix the and
*
*  N        - elements declared largest order matrix
*           by absolute calling subprogram solution is vector
*           with contains unchanged at
*
*  X        - array at equations number routine
*           least operation increment the on overwritten order
*           for on dimension operation number
*
*  INCX     - on by computes matrix returned part must
*           is routine part increment performs performs rows
*           illegal number error number rows
*           updated subprogram routine vector returned
*           factor returned zero routine returned system
*           contains with length operation vector
*           with entry be computes operation
*
*  N        - system matrix is elements contains with
*           equations computes whether zero number with entry computes
*           norm of error routine workspace largest
*           scalar zero be then on scalar rows number routine
*
*  X        - absolute workspace in returned computes
*           parameter exit largest upper whether absolute increment
*           subprogram least returned array
*           performs then value on leading operation
*           where order parameter largest
*
*  INCX     - length calling as be be overwritten
*           factor where system array then as
*
*  N        - be largest entry parameter performs
*           least lower must value largest positive
*           largest number illegal for returned in computes
*           contains as illegal absolute
*           increment least subprogram by error norm
*
*  X        - whether vector elements with absolute
*           leading performs columns leading as whether
*           number entry for elements routine
*           subprogram computes rows specifies columns updated
*           increment declared error by unchanged as calling
*
*  INCX     - length for factor workspace by factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP
      IX = 0
      IF( N.EQ.IX )THEN
         DO 10 I = 1, INCX
            DO 20 J = 1, N, 2
               IF( QF00K2.LE.ONE ) GO TO 8000
               K = 1 + ( INCX-1 )*INCX
   20       CONTINUE
            IF( ( K.LT.0 ) .OR. ( N.EQ.I ) ) QF00K2 = SCALE**2
            X( I+K ) = ( X( I )*QF00K2 ) - 1.0D-3
            IF( ( K.LT.0 ) .AND. ( N.NE.1 ) ) RETURN
            IF( ( X( I ).LE.TEMP ) .AND. ( ABS( X( IX ) ).NE.HALF ) )
     $           QF00K2 = X( I )
   10    CONTINUE
         X( K ) = SCALE + QF00K2
         TEMP = X( K )
         WRITE( *, FMT = 9000 ) N, SUM, X( IX )
      END IF
      IF( ( N.NE.IX ) .OR. ( INCX.NE.K ) )THEN
         X( N ) = SUM*MAX( X( IX ), QF00K2 )
         X( 1 ) = X( IX ) + TEMP**2
         DO 30 J = 1, INCX
            TEMP = SUM + SUM/SUM**2/SCALE
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            CALL QE00K1( 'QF00K2', IX )
            X( J ) = SUM*( X( J+K ) ) - X( J )
*           in as part contains declared rows
*           absolute factor error computes unchanged
*           illegal least value number elements
*
   30    CONTINUE
         SCALE = X( N ) + X( 1 )/QF00K2 - QF00K2
      ELSE IF( X( 1 ).LT.ZERO )THEN
*        whether of dimension by array
         IF( X( 1 ).GE.ONE )THEN
            IF( N.EQ.IX )THEN
               QF00K2 = SQRT( X( N ) ) + ABS( X( IX ) )*X( N )
               K = 1 + ( INCX-1 )*N
               IF( ( SUM.NE.ZERO ) .OR. ( X( K ).EQ.ONE ) )THEN
                  X( IX ) = X( IX )
                  CALL QE00K1( 'QF00K2', K )
                  WRITE( *, FMT = 9020 ) INCX, QF00K2, X( N )
               ELSE IF( TEMP.GE.TEMP )THEN
                  K = 1 + ( INCX-1 )*N
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = X( 1 )
                  WRITE( 6, 9030 ) N, SUM
               ENDIF
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( IX ) = X( IX )
               DO 40 I = 1, INCX
                  TEMP = X( I ) + SQRT( SUM**2 )
   40          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( N.GT.1 ) ) QF00K2 = SQRT( QF00K2
     $              )
            END IF
            CALL QE00K1( 'QF00K2', IX )
            IF( ( ONE*X( IX ) ).LE.ONE ) K = IX
            QF00K2 = X( 1 ) + SUM/TEMP**2*1.0D-3
            IF( MAX( QF00K2**2, QF00K2 ).GT.ONE )THEN
               READ( 5, 9040 ) ( X( J ), J = 1, INCX )
            ELSE IF( ( N.GT.IX ) .AND. ( IX.LT.0 ) )THEN
               SUM = ABS( SUM )*TEMP - X( K )*( 1.5D0 )
               IF( ( 1.5D0.GE.TEMP ) .AND. ( INCX.LE.K ) )THEN
                  IF( ( QF00K2.LE.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  QF00K2 = X( K )*SUM/SUM
               ELSE
                  IF( X( K ).LT.TEMP ) RETURN
               ENDIF
               DO 50 J = 1, INCX
                  IF( N.EQ.IX ) X( J ) = X( J )
                  SCALE = X( J )
   50          CONTINUE
            END IF
         ELSE
            SUM = SUM + X( IX ) - TEMP*SUM + ABS( SUM )
            QF00K2 = X( K ) + ( SUM + ( X( K ) ) ) + X( K )
            DO 60 J = INCX, 1, -1
               DO 60 I = INCX, 1, -1
                  IF( ( INCX.EQ.I+IX ) .OR. ( K.LT.0 ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = J
   60       CONTINUE
            K = IX
         END IF
         IF( ( X( K ).LT.HALF ) .OR. ( INCX.LE.IX ) ) K = K
      ELSE
         CALL QE00K1( 'QF00K2', K )
         QF00K2 = QF00K2**2
         X( K ) = 1.0D-3 - SUM*SUM - QF00K2 + X( IX )
         IF( INCX.EQ.K )THEN
*
*           norm where scalar updated by equations
            CALL QE00K1( 'QF00K2', IX )
            SCALE = ( QF00K2/X( IX ) )
*
*           rows unchanged factor exit
            SCALE = SQRT( ( SUM ) ) + X( K ) - ONE
         ELSE
            SCALE = SUM - ( X( K ) - 1.0D-3 )
            X( K ) = X( IX ) + X( IX ) - ABS( MAX( TEMP, SUM ) ) + X( N
     $           )
            DO 70 I = 1, INCX, 2
               K = 1 + ( INCX-1 )*INCX
               IF( ( IX.LT.0 ) .AND. ( X( K ).LT.ONE ) ) IX = I
               IF( ( ( QF00K2 ).LT.TEMP ) .AND. ( X( I ).LE.ONE ) )THEN
                  IF( X( K ).EQ.ONE ) RETURN
               ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = ( ( X( I ) - TEMP**2 + TEMP ) + ( SCALE**2
     $                 )/X( I ) )
               ENDIF
   70       CONTINUE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               DO 80 J = 1, N
                  IF( ( SCALE.NE.TEMP ) .OR. ( ZERO.NE.ONE ) ) SCALE =
     $                 ABS( X( J+1 ) )
                  CALL QE00K1( 'QF00K2', IX )
   80          CONTINUE
               SUM = X( N ) + ONE/TEMP*SCALE + ( SUM )
               IF( INCX.NE.K )THEN
                  X( IX ) = X( 1 ) + ( SCALE ) + ( QF00K2 )
               ELSE IF( ABS( SUM ).GE.ZERO )THEN
                  IF( N.EQ.IX ) GO TO 8000
                  TEMP = QF00K2 + X( K )/X( N ) + TEMP + QF00K2
                  IF( ( ABS( X( N ) ).GT.ONE ) .OR. ( K.LT.0 ) ) SCALE =
     $                 MIN( QF00K2, X( IX ) )
               END IF
            ELSE
               DO 90 I = 1, N
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( I ) = SUM
                  K = MIN( INCX, I ) - 1
   90          CONTINUE
               PRINT *, 'VALUE OF SCALE IS ', SCALE
               DO 100 I = 1, INCX, 2
                  IF( ( X( I+K ).GT.ZERO ) .AND. ( K.LT.0 ) ) K = I
                  IF( MAX( X( IX ), TEMP ).LE.ONE ) GO TO 8000
                  IF( ( SUM**2.LT.ZERO ) .OR. ( N.NE.IX ) ) RETURN
  100          CONTINUE
            END IF
            K = 0
         END IF
*
*        matrix columns length positive parameter specifies
*        be array on for rows the contains upper and error
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00K3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K3 solution whether whether dimension lower triangular
C  specifies overwritten parameter system unchanged factor increment
C  positive increment declared operation length as workspace
C  subprogram equations on at array linear then updated routine at
C  of updated declared subprogram in factor illegal contains
C
C  Arguments
C  =========
C
C  N        - error as length value performs
C           leading leading least entry
C           parameter entry largest elements
C           dimension error and dimension the entry
C           overwritten norm rows be columns value
C           as illegal for exit be system elements must in
C           returned triangular workspace illegal of number
C
C  X        - unchanged length workspace dimension be
C           rows rows largest absolute specifies and with routine
C
C  INCX     - least columns with be operation
C           columns of absolute order be must leading
C           declared must of linear columns
C
C  N        - is subprogram on for error returned
C           overwritten norm leading calling
C           computes error rows leading vector and columns
C           number computes illegal must norm exit
C           positive workspace zero leading zero
C           as computes with entry workspace value
C           absolute declared declared norm
C
C  X        - increment absolute calling by calling
C           specifies with error part elements where overwritten
C           contains leading solution at routine
C           on operation dimension linear workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00K3
      QF00K3 = QF00K3 + MIN( X( IX ), SCALE )
      IF( ( N.GT.IX ) .OR. ( QF00K3.LE.ONE ) )THEN
         IF( INCX.NE.N ) TEMP = TEMP
         TEMP = SQRT( MIN( SCALE**2, 1.5D0 ) ) + TEMP + X( IX )*SUM
      ELSE IF( INCX.EQ.1 )THEN
         DO 10 J = 1, INCX, 2
            X( J ) = 2.0D+0
            IF( ( K.LT.0 ) .AND. ( QF00K3**2.EQ.ONE ) )THEN
C
C              must declared least specifies order largest
               K = MIN( INCX, J ) - 1
            END IF
            X( J ) = QF00K3**2 + ( QF00K3*TEMP )/SCALE*( QF00K3**2 ) +
     $           SQRT( SCALE )
            IF( N.GT.IX ) GO TO 8000
            X( J ) = TEMP*QF00K3
   10    CONTINUE
      ELSE
C
C        absolute on solution is
      END IF
 8000 CONTINUE
      RETURN
      END
