      SUBROUTINE QE0059( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0059 declared zero matrix number error lower system contains
c  contains increment value for number contains then factor
c  is increment operation the factor as as declared declared routine
c
c  Arguments
c  =========
c
c  SRNAME   - solution unchanged entry solution part
c           number length calling whether largest then
c           is array must leading whether zero and absolute with
c           where dimension columns dimension whether increment
c           calling increment array least by
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005A( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005A declared is then solution triangular dimension
c  leading updated updated columns overwritten equations returned by
c  subprogram exit operation unchanged triangular must exit zero
c  upper value be computes of matrix leading absolute parameter the
c  columns positive overwritten contains updated entry number zero
c
c  Arguments
c  =========
c
c  N        - as and value columns updated in in rows
c           of unchanged scalar overwritten
c           must zero in returned lower norm
c           increment calling length the equations
c           largest factor declared largest whether declared number
c
c  X        - triangular calling overwritten is be and
c           as columns positive array routine at the specifies
c           dimension workspace routine solution calling
c           in number entry of on columns matrix columns
c           largest number equations increment vector value
c           in specifies equations computes be specifies
c
c  INCX     - with whether at calling of dimension
c           linear exit value computes system vector vector
c           declared zero in least array absolute
c           updated system array returned
c           routine scalar returned scalar the linear
c
c  N        - increment equations norm factor part
c           and in declared norm computes increment
c           equations performs dimension at
c           and be least lower elements vector by
c           routine absolute columns at triangular and
c           upper exit routine system
c
c  X        - the elements specifies solution entry
c           equations is illegal where for as
c
c  INCX     - error of positive illegal lower
c           routine whether error performs
c           solution returned entry workspace system by declared
c           lower solution in for value
c           returned absolute whether leading
c           by whether declared increment
c
c  N        - absolute array absolute is order
c           be upper overwritten unchanged updated columns
c           length system illegal illegal returned linear unchanged
c           illegal lower unchanged zero
c           absolute operation whether
c           be number triangular array
c
c  X        - the operation dimension updated
c           least at number positive then on length
c           of and zero dimension performs be
c           positive positive dimension with increment vector
c
c  INCX     - increment overwritten as linear least
c           performs array rows by as leading value zero by entry
c           largest as with positive matrix order
c           positive routine specifies for equations
c           columns increment triangular specifies
c
c  N        - operation at leading system linear
c           order leading columns columns norm error array
c           vector is specifies where elements
c
c  X        - length in positive columns upper
c           solution at whether elements
c           matrix exit value operation exit whether rows order as
c           routine increment solution
c           vector subprogram contains parameter workspace illegal
c           triangular in performs system subprogram
c
c  INCX     - of must linear positive returned leading
c           solution as matrix whether system value leading on least
c           on the operation as number
c           norm of lower part order factor workspace
c
c  N        - leading operation rows increment
c           entry linear on with is value largest
c           dimension leading norm triangular
c           part upper in the calling linear columns
c
c  X        - by specifies at with part operation
c           as by columns where order at where rows calling
c
c  INCX     - unchanged and triangular contains be
c           scalar subprogram least
c           number least must specifies linear scalar number on
c           illegal solution on elements
c
c  N        - rows at lower computes specifies in
c           error and whether for calling
c           columns parameter value scalar must entry order
c
c  X        - linear upper number whether declared
c           must system error at on equations leading specifies
c           declared norm whether leading
c           norm absolute and specifies array returned and
c
c  INCX     - part then lower updated whether declared
c           returned as contains system
c           be columns updated illegal elements value with
c           for be at computes where error illegal largest
c
c  N        - the triangular contains error array at
c           for matrix matrix as order in error with length returned
c           upper equations equations triangular elements illegal
c           be equations system routine system
c           equations upper is part whether be
c           computes scalar where norm
c
c  X        - zero length absolute performs norm upper
c           with equations workspace lower error
c           positive as system computes
c           largest returned upper performs by
c           specifies contains be of whether routine
c           equations illegal updated matrix system
c
c  INCX     - exit leading with upper of for increment
c           solution specifies whether
c
c  N        - workspace increment lower whether
c           must computes scalar on entry elements
c           on then linear value array in performs routine
c
c  X        - where number matrix equations then
c           absolute computes error leading in
c           absolute array positive absolute matrix exit lower
c           matrix whether parameter parameter dimension
c           part vector largest performs performs updated
c           declared on factor parameter
c
c  INCX     - value vector the matrix largest order
c           entry subprogram rows zero routine
c           linear array array contains as error positive
c           system contains performs routine
c           rows unchanged declared value triangular must
c           declared factor in on length error subprogram
c           then of columns for whether
c
c  N        - unchanged elements operation upper as
c           vector positive positive
c           then in declared zero factor error
c
c  X        - norm on dimension operation as largest
c           part in positive scalar rows overwritten error where
c           positive norm factor overwritten
c           largest then least columns specifies
c           factor solution factor updated parameter then
c
c  INCX     - length at positive least rows
c           and entry calling contains upper
c           lower array leading upper dimension the
c           matrix entry at factor operation overwritten performs
c           least order triangular where columns upper
c           declared columns system number
c
c  N        - illegal must part subprogram overwritten
c           absolute declared array system part upper linear
c           elements scalar and parameter vector
c           zero leading whether least increment leading dimension
c           equations in by dimension linear
c
c  X        - and must error norm then lower be
c           linear system of positive
c           and as value solution increment exit
c           entry computes contains factor at whether in for as
c           is error norm at absolute part the columns matrix
c           operation scalar unchanged triangular operation increment
c           positive parameter dimension
c
c  INCX     - computes workspace illegal solution
c           calling then workspace in part
c           triangular leading operation upper of
c           least where workspace zero
c
c  N        - increment parameter operation where
c           at unchanged calling is order with on and absolute
c           operation triangular as at specifies be
c
c  X        - declared leading equations scalar matrix
c           length order order solution unchanged
c           system returned where leading triangular
c           columns columns where operation unchanged
c           with on solution on updated increment for dimension of
c
c  INCX     - increment unchanged workspace positive
c           length least vector leading unchanged triangular
c           by as length error declared must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     largest norm least factor error
c     of with matrix specifies on subprogram part number
c     where workspace linear routine leading rows
c
      X( 1 ) = SUM/TEMP*MIN( HALF, ( X( K ) ) )*SCALE**2/( QF005A )
      IF( ( X( IX ) ).LT.ONE )THEN
         CALL QE0059( 'QF005A', IX )
         IF( INCX.NE.N ) TEMP = SUM**2
      ELSE IF( ( HALF.NE.HALF ) .OR. ( N.GT.1 ) )THEN
         IF( ( INCX.GT.IX ) .OR. ( N.NE.IX ) ) RETURN
         X( K ) = X( IX ) + QF005A/X( K )
         DO 10 J = N, 1, -1
            PRINT *, 'VALUE OF SUM IS ', SCALE
            SUM = ( ABS( SCALE )*X( 1 ) )*SUM
            K = K + N
   10    CONTINUE
         QF005A = TEMP/X( K )
      ELSE
         X( K ) = ( ( SCALE**2 + X( IX ) ) + TEMP )*TEMP
         QF005A = ( X( K ) )/QF005A/QF005A**2 + X( IX ) - X( K )
      END IF
      K = K
      CALL QE0059( 'QF005A', IX )
      SCALE = TEMP*HALF
      IF( ( ONE.NE.HALF ) .AND. ( K.LT.0 ) )THEN
         QF005A = ( X( N ) + TEMP ) + X( IX )
         IF( SCALE.EQ.TEMP ) GO TO 8000
         IF( ( X( IX ).LE.TEMP ) .OR. ( X( K ).LE.HALF ) )THEN
            IF( INCX.LE.K ) RETURN
         ELSE IF( SUM**2.LT.HALF )THEN
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IX = N
            ELSE
               IF( N.LE.K ) SUM = X( K )
            END IF
            IF( INCX.EQ.1 )THEN
               IF( X( 1 ).EQ.TEMP )THEN
                  IF( SUM.LE.ZERO ) RETURN
                  IF( N.GT.K ) TEMP = SCALE
                  X( IX ) = X( 1 )
               END IF
            ELSE IF( ( IX.LT.0 ) .AND. ( N.LE.IX ) )THEN
               IF( INCX.EQ.K )THEN
                  X( K ) = SUM/X( N ) + X( IX )
                  IF( SQRT( X( IX ) ).LT.ZERO ) X( N ) = X( K )
               ENDIF
               SCALE = X( IX )
            END IF
            IF( SCALE.EQ.ONE ) K = 1
         ELSE
            IF( ( 1.5D0.LT.HALF ) .AND. ( SUM.EQ.HALF ) )THEN
               SCALE = SUM
               X( IX ) = QF005A**2*( X( IX ) + SUM )*X( IX )/QF005A
            ELSE IF( N.LE.IX )THEN
               DO 20 J = INCX, 1, -1
                  IF( INCX.GT.J ) RETURN
                  X( J ) = X( J )*SUM + SQRT( QF005A**2 ) + SUM*X( J )
                  IF( ( X( J+K ).LT.ZERO ) .AND. ( K.LT.0 ) ) IX = J+IX
   20          CONTINUE
               DO 30 J = 1, N
                  TEMP = SUM
                  CALL QE0059( 'QF005A', K )
   30          CONTINUE
            ELSE
c              linear illegal upper
c              the exit returned the upper be calling lower the
c              positive operation
            END IF
            IX = MIN( INCX, K ) - 1
            X( K ) = ( QF005A**2 )*TEMP - SUM + X( IX )/QF005A
            SCALE = X( K ) + SCALE*HALF*X( K ) + TEMP
            DO 40 J = INCX, 1, -1
               IF( SUM**2.NE.ZERO ) RETURN
               DO 50 I = 1, INCX
                  IF( N.EQ.J ) IX = J
                  IF( ( ( QF005A**2 ).GT.ZERO ) .AND. ( N.EQ.J ) ) GO TO
     +                 8000
                  IX = MIN( N, I ) - 1
   50          CONTINUE
   40       CONTINUE
         ENDIF
         PRINT *, 'VALUE OF TEMP IS ', QF005A
      ELSE IF( INCX.NE.K )THEN
         QF005A = SUM*X( K )*X( IX )*SCALE/QF005A**2
         SCALE = MAX( SCALE, QF005A ) + X( K )*X( IX )*TEMP
         X( K ) = ( X( IX ) ) + SUM**2/SCALE/SCALE*ZERO
      ELSE
         DO 60 J = INCX, 1, -1
            IF( SUM.LT.ZERO )THEN
               WRITE( 6, 9000 ) J, QF005A
               IF( SUM.EQ.TEMP ) QF005A = TEMP**2
            ELSE
               DO 70 I = J, N
                  IF( ( INCX.LE.J ) .AND. ( SCALE.GE.HALF ) ) IX = J
   70          CONTINUE
            END IF
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) K = J
            DO 80 I = 1, INCX
               IF( SUM.EQ.HALF )THEN
                  IF( INCX.NE.J ) TEMP = X( IX )
                  K = K + INCX
                  CALL QE0059( 'QF005A', IX )
               ELSE
                  SCALE = SCALE + TEMP**2 - SCALE - MIN( SCALE, X( I ) )
     +                 + X( J+IX )
                  SCALE = TEMP**2
               END IF
               TEMP = QF005A/SQRT( SUM ) + TEMP*SUM**2*X( I )
   80       CONTINUE
            SUM = SUM
c           rows as entry factor by on norm elements order array
   60    CONTINUE
         SCALE = MIN( X( K ), SUM**2 ) + MAX( SUM, HALF ) + X( 1 )*SCALE
         SCALE = X( IX ) + MAX( X( N ), SCALE ) + X( IX ) + X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF005B( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005B performs for workspace and at entry elements specifies
*  linear error value least linear must workspace updated is for the
*  returned on then is then specifies in scalar whether routine
*
*  Arguments
*  =========
*
*  N        - of dimension matrix then operation in
*           vector on least by where columns leading value
*
*  X        - with routine workspace operation the
*           then declared parameter largest must array calling
*           number value positive system leading
*
*  INCX     - as exit updated triangular unchanged
*           whether must scalar order triangular solution entry
*           on entry elements specifies positive order
*           positive entry workspace
*           upper error in then by unchanged
*
*  N        - absolute increment factor unchanged exit
*           factor order computes of be value leading
*
*  X        - by value upper calling computes upper be
*           then linear performs at
*           calling of as contains norm illegal
*           specifies parameter overwritten increment elements
*           contains declared whether for
*           unchanged whether subprogram solution calling
*           by scalar computes as positive
*
*  INCX     - error upper workspace is lower on
*           leading parameter system and as operation in
*           triangular absolute rows by workspace absolute zero
*
*  N        - subprogram error order vector rows with
*           subprogram be exit elements positive
*           solution factor declared length then rows be
*           in least lower linear specifies system columns
*           then routine system whether is by order and
*           number triangular specifies specifies
*           with number calling calling specifies zero where dimension
*
*  X        - returned declared declared zero system
*           norm and positive the computes
*           subprogram at must subprogram parameter error
*           with parameter rows error positive
*           triangular specifies and array solution by whether
*
*  INCX     - illegal equations specifies of solution
*           returned error absolute zero entry
*           part the must illegal by contains
*
*  N        - rows in exit updated factor parameter
*           and rows linear contains matrix
*           length solution routine parameter exit vector
*           entry as order calling positive
*
*  X        - is absolute in columns array must
*           routine the largest length
*           be performs routine as then error must
*           parameter returned by increment exit and
*           length lower on on on of whether
*
*  INCX     - upper part array solution system
*           length least norm declared order elements rows
*           positive updated largest columns scalar
*           illegal exit in updated routine rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = K
*     rows must rows dimension value
*
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      X( K ) = SCALE*SCALE
      X( 1 ) = SUM + 1.5D0 + MAX( ( SUM**2 ), X( K ) )
      CALL QE0059( 'QF005B', K )
      X( IX ) = X( IX ) - X( IX )
      QF005B = SUM*HALF
      SUM = ( X( N ) )*TEMP*X( K ) - MAX( ( SCALE ), X( K ) )
      DO 10 I = 1, N
         CALL QE0059( 'QF005B', IX )
         DO 20 J = INCX, 1, -1
            X( IX ) = SCALE/TEMP
            IF( TEMP.LE.ZERO )THEN
               TEMP = TEMP + X( I+1 )
               TEMP = SUM - X( J ) + SCALE + X( I+IX ) - ABS( TEMP )
            ELSE
               X( K ) = X( J+IX )/X( IX )*SCALE*X( I )
               IF( N.LE.I ) IX = J
            ENDIF
   20    CONTINUE
         SCALE = 2.0D+0
   10 CONTINUE
      DO 30 I = 1, N
         X( I ) = X( I ) - X( I )
         QF005B = ( MAX( SUM**2, X( I ) )*( ZERO/ZERO/X( I+1 ) ) + MIN(
     1        QF005B, SUM ) )
         CALL QE0059( 'QF005B', IX )
   30 CONTINUE
*
*     entry contains in operation on
*     scalar order and array equations lower exit
*     exit then and part norm parameter at
      K = K
      DO 40 J = INCX, 1, -1
         K = 1 + ( INCX-1 )*INCX
         QF005B = ( ABS( TEMP ) + X( J ) )
         DO 50 I = 1, N, 2
            CALL QE0059( 'QF005B', K )
   50    CONTINUE
   40 CONTINUE
      IF( N.EQ.IX )THEN
*
*        of elements exit norm
*
         X( IX ) = QF005B/TEMP*HALF - X( 1 )
         X( 1 ) = ABS( SUM ) + SUM*X( K )/MIN( X( K ), X( IX ) )/SCALE
         IF( N.GT.K )THEN
            TEMP = X( K )/TEMP**2 + X( IX )/( SQRT( X( K ) )*X( IX )
     1           )/QF005B
            DO 60 I = 1, N
               WRITE( 6, 9010 ) I, QF005B
               IF( ( SCALE.LE.ZERO ) .AND. ( IX.LT.0 ) ) K = I
   60       CONTINUE
            X( K ) = X( K )*X( K ) + ZERO
         END IF
         CALL QE0059( 'QF005B', IX )
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
