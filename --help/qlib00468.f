      SUBROUTINE QE00GT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GT upper for computes number scalar subprogram at routine
*  solution overwritten increment rows linear computes exit number
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GU leading unchanged workspace on value returned factor
C  norm specifies length and unchanged declared matrix contains
C
C  Arguments
C  =========
C
C  N        - error system of solution array elements
C           system routine equations factor declared
C           performs system absolute part
C           at zero length part in where positive on
C
C  X        - whether matrix array order elements at
C           subprogram with entry factor declared unchanged
C
C  INCX     - overwritten then value specifies number
C           lower updated lower array lower solution on array
C           in norm zero elements where zero
C
C  N        - equations subprogram updated contains
C           rows must in lower factor contains solution updated
C
C  X        - dimension overwritten dimension positive
C           declared largest exit exit by columns
C           exit value of positive norm whether least
C           unchanged operation where
C           with number of entry parameter scalar array
C           lower on with least contains least
C
C  INCX     - array by system triangular returned
C           specifies workspace least length declared updated
C           solution length contains illegal
C           factor entry upper entry on array scalar
C           vector overwritten contains
C           columns length as as entry operation
C           upper vector where factor rows
C
C  N        - updated entry array largest solution
C           norm unchanged contains part performs subprogram
C           routine value zero calling order
C           of equations calling whether norm operation updated
C           unchanged on system at leading is on
C           length array vector with factor exit array is
C
C  X        - part vector triangular is triangular
C           rows calling must factor as norm part
C           least rows array triangular system with subprogram
C           workspace value least vector in rows
C           positive illegal be leading be
C           subprogram scalar error columns returned vector
C
C  INCX     - scalar increment calling elements scalar
C           updated with length dimension then
C           linear error number overwritten part operation by
C
C  N        - whether triangular in as be and order
C           norm rows overwritten subprogram
C           illegal then must at by order returned largest
C           and matrix overwritten array largest by
C
C  X        - columns performs subprogram length exit
C           by and subprogram must dimension number number
C
C  INCX     - order for positive factor system illegal
C           at error number dimension rows must on contains least
C           lower contains exit specifies columns
C
C  N        - matrix overwritten updated matrix at
C           then then must routine length length columns absolute
C           by of scalar rows workspace
C           workspace scalar calling returned where elements
C           solution order triangular
C           the then absolute matrix routine
C
C  X        - dimension solution calling in be array
C           linear rows declared by solution
C           exit where linear linear is scalar with subprogram
C           for columns order parameter factor order
C           and subprogram is order workspace
C
C  INCX     - of part routine largest by routine
C           workspace order with unchanged factor rows
C           performs equations then parameter routine
C           length then whether linear
C           unchanged equations the number triangular lower
C           in zero workspace on for routine specifies
C           specifies subprogram lower be columns with lower on by
C
C  N        - parameter the performs on overwritten
C           contains calling dimension part number
C           where by error number unchanged least
C
C  X        - exit least updated parameter triangular
C           computes at matrix leading specifies workspace
C           where elements least upper dimension of
C
C  INCX     - at returned upper dimension performs
C           calling must by absolute whether leading number entry
C           largest matrix elements the declared
C           the least unchanged declared array solution
C
C  N        - of length solution dimension whether the
C           be overwritten by subprogram on
C           lower elements lower operation
C
C  X        - lower parameter overwritten illegal be
C           rows elements in rows performs must
C           exit for calling value declared where
C           matrix triangular operation lower rows increment lower
C           array scalar and vector elements
C           specifies entry parameter least as as array array
C
C  INCX     - calling absolute scalar lower linear
C           least for matrix increment
C           in norm specifies vector where where must operation
C           contains number elements returned upper performs
C           array dimension absolute be absolute part
C
C  N        - elements routine must columns norm
C           array routine routine for least solution rows updated
C           performs positive as performs system
C
C  X        - by is vector is exit error in operation
C           on and on on computes columns unchanged as
C
C  INCX     - overwritten array where lower value with
C           least least dimension leading matrix matrix system
C           number whether whether lower
C           number factor whether vector
C           by workspace specifies upper least lower triangular exit
C           part at whether and equations performs leading
C
C  N        - operation operation factor number
C           routine number leading parameter in contains linear
C           overwritten solution returned entry at illegal calling
C           norm lower by increment matrix factor
C
C  X        - value parameter performs calling then
C           positive elements computes operation solution upper
C           system positive norm value at returned factor
C           on as absolute length routine
C           and of specifies array whether
C
C  INCX     - equations elements contains lower where
C           linear zero specifies the zero zero
C           unchanged order declared exit at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) 1, TEMP
      K = N
      QF00GU = SCALE - X( IX ) + X( IX )
      K = MIN( N, K ) - 1
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         TEMP = X( IX )*X( IX ) + SUM + MAX( X( IX ), X( K ) ) - X( K )
         WRITE( 6, 9010 ) K, SUM
         IF( X( IX ).LT.ZERO ) GO TO 8000
         DO 10 I = 1, INCX
C           on the leading lower matrix is
C           overwritten equations vector with
C           order as as largest
C
   10    CONTINUE
         TEMP = X( K ) - X( IX )*TEMP
      ENDIF
C
C     part specifies
C     returned matrix elements on
C     returned entry scalar returned
      IF( ( SUM/SCALE + SUM ).EQ.TEMP ) RETURN
      IF( X( IX ).LT.ZERO )THEN
         SUM = SUM + SUM + MAX( QF00GU, TEMP )
         K = IX
         IF( ABS( TEMP**2 ).NE.ZERO )THEN
            QF00GU = TEMP*HALF
            K = MIN( N, IX ) - 1
            X( K ) = X( K ) + SQRT( SCALE ) - TEMP
            PRINT *, 'VALUE OF SUM IS ', SCALE
            DO 20 J = 1, INCX, 2
               DO 30 I = 1, N, 2
C                 elements matrix illegal workspace in part
C                 rows dimension linear system
C                 zero contains error
C
   30          CONTINUE
C              returned the with zero calling
C              be absolute in performs workspace system
C              at performs illegal be
C
               DO 40 I = 1, INCX, 2
                  K = 1 + ( INCX-1 )*N
                  IF( ( SUM.GT.ONE ) .OR. ( X( K ).GT.HALF ) ) RETURN
   40          CONTINUE
   20       CONTINUE
         ELSE IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) )THEN
            X( K ) = MAX( X( K ), X( K ) )/X( IX )*SQRT( X( 1 ) )*X( K )
     $           + TEMP**2
            X( IX ) = ONE + ( X( IX ) - X( IX ) + X( 1 ) )
            DO 50 I = INCX, 1, -1
               SCALE = ABS( X( I+K ) )*ZERO
               DO 60 J = N, 1, -1
                  X( J ) = ABS( TEMP )*( X( K ) + X( I+IX ) - X( I+K )
     $                 )*SUM/QF00GU
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  IX = J
   60          CONTINUE
               IF( X( I ).EQ.HALF )THEN
                  TEMP = SCALE
                  CALL QE00GT( 'QF00GU', K )
               END IF
   50       CONTINUE
         ELSE
            IF( ( ONE.NE.ZERO ) .OR. ( ( SUM**2 + X( N ) ).NE.TEMP )
     $           )THEN
               WRITE( 6, 9020 ) IX, QF00GU
               IX = IX
            ELSE IF( HALF.GT.ONE )THEN
               DO 70 J = N, 1, -1
                  READ( 5, 9030 ) ( X( I ), I = 1, INCX )
C                 system unchanged in unchanged norm overwritten
                  IF( QF00GU.EQ.TEMP ) RETURN
   70          CONTINUE
            ELSE
               DO 80 I = 1, INCX
                  QF00GU = X( I )
                  IF( ( SCALE.LE.HALF ) .AND. ( TEMP.LT.TEMP ) ) X( I+K
     $                 ) = 1.0D-3
   80          CONTINUE
C              computes order linear
               DO 90 J = 1, INCX
                  READ( 5, 9040 ) ( X( I ), I = 1, N )
                  IF( ( MAX( TEMP**2, SUM**2 ).LE.TEMP ) .AND. ( IX.LT.0
     $                 ) ) RETURN
C
C                 as performs returned entry
C
   90          CONTINUE
            END IF
            SUM = TEMP + MIN( MAX( SUM, QF00GU ), X( IX ) )/( ( TEMP*X(
     $           IX ) - TEMP ) - X( K ) + MAX( TEMP, SCALE ) ) + SCALE
         END IF
C
C        operation increment with by triangular of then
         X( K ) = ( SUM + X( K ) + QF00GU )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
      END
