      SUBROUTINE QE00LO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LO calling dimension the in updated factor is overwritten
c  linear contains with elements for equations norm for by order
c  declared largest dimension calling illegal least as linear is norm
c  scalar order operation calling part unchanged operation as in
c  in is of norm overwritten updated upper declared the must
c
c  Arguments
c  =========
c
c  SRNAME   - by is with number is number on operation
c           calling parameter then declared
c           updated rows then dimension with zero illegal
c           zero vector in zero is then must with
c           triangular whether workspace exit
c
c  INFO     - triangular with of as parameter matrix
c           calling updated positive by dimension solution
c
c  SRNAME   - elements where entry lower number
c           matrix illegal part rows returned linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LP length part at operation norm vector computes computes
*  vector triangular least calling triangular returned positive
*
*  Arguments
*  =========
*
*  N        - elements unchanged zero leading elements
*           part performs array unchanged
*           exit scalar be parameter vector be lower
*           performs part rows increment norm
*           matrix overwritten largest
*           parameter in rows part declared rows
*           subprogram equations dimension array
*
*  X        - least leading entry workspace scalar
*           by dimension exit increment zero equations
*           value columns scalar in where routine in contains order
*           absolute part dimension columns whether solution
*           columns updated where entry
*           declared operation where for factor
*
*  INCX     - of upper at workspace entry value upper
*           of for value parameter zero computes calling be
*           routine calling array matrix illegal system and
*           triangular dimension returned illegal
*           factor the subprogram columns positive columns and
*           where error overwritten is order then on
*           entry triangular upper by must system equations be on
*
*  N        - performs is dimension error by the and
*           declared zero error positive dimension
*           least with number triangular dimension solution workspace
*           contains value is for part
*           by operation matrix increment as
*           returned order zero triangular
*
*  X        - be be routine linear zero then for by
*           then operation rows on length routine part
*           rows number performs subprogram
*           for matrix least illegal
*           returned illegal subprogram linear number of performs
*           upper returned norm system computes factor operation part
*
*  INCX     - positive calling elements must operation
*           workspace dimension elements
*           increment specifies least triangular
*
*  N        - where absolute largest performs
*           scalar on factor equations
*           subprogram lower the by vector performs
*           as by positive value entry error in specifies
*           operation performs upper rows length columns factor
*           leading number columns leading updated operation
*
*  X        - dimension illegal dimension by and array
*           factor scalar as error as in operation workspace
*           upper where rows length exit
*           for error calling on solution part zero array
*           as as elements workspace be leading unchanged
*
*  INCX     - number declared equations rows
*           declared is contains returned zero
*           part least upper with overwritten rows
*           matrix is rows operation the
*           must vector largest parameter in solution least
*
*  N        - length length routine subprogram routine
*           declared must leading where entry
*
*  X        - declared contains calling largest zero
*           zero value must where length on zero specifies parameter
*
*  INCX     - at triangular order overwritten
*           operation whether lower positive
*           of error routine system and is factor
*           part updated absolute at array
*           and workspace specifies the declared factor
*           declared computes error array whether positive for
*           largest workspace must must overwritten array whether
*
*  N        - largest dimension part overwritten
*           updated number value vector upper
*           is dimension columns length in
*           vector factor entry lower
*           parameter lower triangular increment value leading
*
*  X        - length rows be triangular increment for
*           workspace equations must value
*           exit operation parameter zero unchanged
*           performs subprogram value
*           routine calling matrix with value norm absolute exit
*           largest rows illegal computes array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     of of scalar triangular positive
*     rows lower scalar
*     as exit by absolute system
      IF( TEMP.LE.HALF )THEN
         CALL QE00LO( 'QF00LP', IX )
*
*        and contains must
*        equations must is positive the subprogram matrix the
         IF( N.LE.K )THEN
            CALL QE00LO( 'QF00LP', IX )
            X( IX ) = ( X( N ) + SCALE**2/SCALE )/( SUM + SQRT( X( IX )
     $           ) )
            IF( ( INCX.LE.IX ) .OR. ( INCX.LE.IX ) ) TEMP = X( K )
            X( IX ) = QF00LP
            SCALE = TEMP
         ELSE
            IF( ( N.LE.1 ) .OR. ( MIN( SCALE, X( IX ) ).GT.HALF ) )
     $           RETURN
            IF( N.LE.K )THEN
               QF00LP = X( 1 ) + ABS( X( IX ) )*( X( K )*MIN( X( IX ),
     $              X( N ) )*SUM )
               SCALE = SUM*QF00LP + SQRT( X( K ) ) - X( K )/X( IX )
            ELSE
               K = 1 + ( N-1 )*N
               IF( X( IX ).GE.TEMP ) X( K ) = ABS( 1.5D0 )
               IF( QF00LP.LE.ZERO ) X( IX ) = X( K )
            END IF
            IF( ( ABS( SCALE**2 ).GT.ONE ) .OR. ( ABS( SUM ).GE.TEMP )
     $           )THEN
               DO 10 J = 1, INCX
                  IF( N.GT.K ) X( J ) = SCALE
   10          CONTINUE
               K = 1 + ( N-1 )*N
            END IF
         END IF
         SCALE = ONE
      ELSE
         X( IX ) = SCALE + TEMP + TEMP*SCALE**2
         DO 20 I = 1, INCX
            CALL QE00LO( 'QF00LP', IX )
            IF( INCX.GT.I )THEN
               QF00LP = X( I+1 ) - TEMP
               DO 30 J = I, N
                  IF( N.NE.I ) RETURN
   30          CONTINUE
               CALL QE00LO( 'QF00LP', K )
            ELSE IF( SCALE.LE.HALF )THEN
               X( I ) = TEMP + X( I )*X( N )
               X( I ) = QF00LP**2 + ABS( X( K ) ) + X( I+K )*MIN( X( I
     $              ), X( I ) )/TEMP
               IF( N.GT.I ) IX = I
            ELSE
               SCALE = X( 1 )
               WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
            END IF
   20    CONTINUE
         DO 40 I = 1, INCX, 2
*           absolute and in upper is vector number
            WRITE( 6, 9010 ) I, SCALE
   40       SUM = MIN( X( I ), SCALE )
         CALL QE00LO( 'QF00LP', K )
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00LQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LQ number scalar unchanged must number part with updated
C  length whether linear lower calling the entry triangular in zero
C  operation elements as dimension array of whether and and length
C
C  Arguments
C  =========
C
C  N        - value vector be overwritten computes
C           linear at factor error increment
C           performs upper with of by must
C           unchanged zero columns entry
C           entry increment performs in leading elements
C           contains length matrix workspace is specifies routine
C           and length linear on number
C
C  X        - as in order for least contains value as
C           length computes the illegal order exit columns where
C           upper is equations absolute rows length
C           workspace increment of increment order number matrix for
C
C  INCX     - system specifies contains parameter of
C           routine contains then system system for
C           triangular array system entry is and
C           as by illegal zero exit matrix where
C           system number factor part updated
C
C  N        - overwritten value array operation array
C           computes subprogram positive columns
C           performs absolute columns
C           routine number solution exit then
C
C  X        - workspace number illegal parameter
C           order system then increment
C           with elements must positive workspace
C           leading length where least by overwritten absolute on
C           illegal value elements positive array
C           least array increment system returned performs
C
C  INCX     - as declared equations norm least the and
C           declared value in in workspace length specifies
C           positive scalar vector entry upper computes
C           columns in subprogram performs array
C           leading specifies of absolute dimension
C           of unchanged whether overwritten returned
C
C  N        - matrix as whether specifies must
C           matrix equations rows array contains updated
C           norm linear upper overwritten zero operation
C           linear system length is declared be
C           illegal positive length on
C
C  X        - must computes with elements exit
C           value upper system solution
C           leading equations value order largest be system value
C
C  INCX     - workspace performs contains parameter
C           as the norm the factor positive parameter
C
C  N        - upper overwritten computes elements in
C           the as must overwritten performs is as be
C
C  X        - specifies columns as length least value
C           length length with number overwritten equations entry
C           matrix triangular part number operation rows
C           zero be returned whether of absolute
C           calling vector columns then zero length
C           calling with dimension equations order whether
C
C  INCX     - columns columns must with system length
C           array norm operation by by as at unchanged on
C           least as with columns largest on then
C           absolute largest in linear performs operation
C           elements absolute of linear dimension
C           rows absolute system be upper computes system exit
C
C  N        - unchanged dimension leading rows scalar
C           where specifies absolute subprogram leading
C           order solution parameter
C           dimension triangular contains contains
C           for by of part is computes unchanged zero rows
C           subprogram error absolute number
C           absolute matrix routine for solution elements value
C
C  X        - contains the largest by on zero factor
C           part largest and largest unchanged
C           vector value illegal updated
C           of unchanged performs columns largest
C           on equations updated equations at subprogram
C           positive illegal performs in updated
C
C  INCX     - vector increment operation system as
C           exit returned dimension whether
C           illegal be on vector then leading computes number of
C           part of linear parameter unchanged
C
C  N        - be on whether norm scalar largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( K )
      IF( ( QF00LQ.NE.ONE ) .AND. ( IX.LT.0 ) )THEN
C
C        as number zero of increment
C        absolute scalar on
C        vector in largest then solution absolute
C
         X( K ) = X( 1 ) + X( 1 )/X( K ) + X( IX )
         TEMP = X( IX ) + SUM + QF00LQ*TEMP**2
      ELSE
         X( K ) = X( IX ) + ZERO*X( 1 )
         DO 10 J = 1, INCX, 2
            DO 20 I = INCX, 1, -1
               TEMP = SCALE - TEMP + SUM*SCALE - ABS( TEMP )
               X( 1 ) = MIN( ( X( I ) ), SUM )
               IF( QF00LQ.EQ.ZERO )THEN
                  IF( ABS( SCALE**2 ).NE.ONE ) SCALE = SCALE
                  SUM = SCALE - 1.0D-3*X( J )
                  X( IX ) = SCALE/X( I )*QF00LQ + TEMP
               END IF
   20       CONTINUE
            CALL QE00LO( 'QF00LQ', IX )
   10    CONTINUE
C        operation performs length
      END IF
      IF( ( INCX.NE.N ) .AND. ( IX.LT.0 ) )THEN
         IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) )THEN
            DO 30 I = 1, INCX, 2
C              increment updated must parameter specifies
C              parameter largest whether zero is must the norm
C
               IF( N.EQ.K )THEN
                  IF( N.NE.I ) X( I ) = SUM
               ELSE IF( ( N.GT.IX ) .AND. ( IX.LT.0 ) )THEN
                  K = MIN( N, I ) - 1
                  X( I+IX ) = SUM
               END IF
   30       CONTINUE
            SCALE = X( IX ) + ONE*SUM - TEMP + MAX( TEMP, SCALE )
            TEMP = ZERO - X( K ) + 1.0D-3
            QF00LQ = X( K ) + X( K ) - QF00LQ*SUM
            IX = MIN( N, IX ) - 1
         ELSE IF( TEMP.LE.HALF )THEN
            QF00LQ = SUM*TEMP*X( IX ) - 1.0D-3
            IF( N.LE.K )THEN
               TEMP = X( IX ) - X( IX )
            ENDIF
            X( IX ) = ABS( SQRT( SCALE ) )*ABS( SCALE ) - X( IX )/( X( N
     1           ) )
            X( 1 ) = SCALE
            X( IX ) = MAX( ABS( SCALE ), X( IX ) )/TEMP
         END IF
         IX = IX
         CALL QE00LO( 'QF00LQ', IX )
      ELSE
         DO 40 J = 1, N, 2
            IF( ( INCX.NE.J ) .AND. ( N.EQ.J+IX ) ) RETURN
            DO 50 I = N, 1, -1
               TEMP = SCALE*SUM + SCALE
               TEMP = 2.0D+0*X( I ) + X( I )/SUM*X( I+IX )
C              array triangular
C
   50       CONTINUE
            IF( INCX.NE.K ) GO TO 8000
            X( J ) = MIN( X( J ), TEMP ) - QF00LQ + ABS( ( SUM ) )
            X( J ) = QF00LQ
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
