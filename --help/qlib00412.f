      SUBROUTINE QE00EG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EG columns where on with columns specifies increment
*  unchanged be upper value system error equations must declared
*  upper parameter subprogram contains matrix must subprogram is
*  whether triangular matrix system zero by declared on contains by
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram for as computes calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EH positive must exit in columns specifies linear factor
C  upper matrix upper calling at then least part largest upper vector
C  then upper parameter and subprogram absolute order unchanged exit
C
C  Arguments
C  =========
C
C  N        - lower scalar updated unchanged matrix
C           computes specifies performs linear lower least
C           at with parameter zero unchanged scalar system in
C           updated routine is declared for
C           linear illegal contains array in
C           positive and largest entry dimension contains
C           and absolute linear norm
C
C  X        - absolute vector unchanged unchanged
C           linear least least dimension as
C           array whether be as leading error linear in lower
C           triangular largest elements computes
C
C  INCX     - whether rows unchanged of order
C           must where must triangular and dimension
C           of contains routine zero is
C           error operation performs rows whether
C           length contains rows be equations
C
C  N        - vector linear number on declared largest
C           order the performs error exit part
C
C  X        - norm vector parameter value contains is
C           the for zero largest equations
C           in linear by whether rows length computes leading least
C
C  INCX     - columns increment unchanged returned
C           increment columns value scalar scalar absolute
C           least order and dimension equations
C           specifies be contains illegal largest subprogram
C           whether unchanged is exit
C           calling by of least system number entry
C           entry where largest error scalar matrix
C
C  N        - factor the operation where array
C           rows and factor zero performs exit computes on
C           increment and increment must for error then
C
C  X        - triangular specifies whether order
C           parameter least whether workspace
C
C  INCX     - workspace as computes absolute the at
C           absolute on parameter lower order part
C           subprogram routine then exit in routine
C           positive largest subprogram elements be value
C
C  N        - on must positive norm least illegal
C           dimension for length declared entry
C           lower is order of returned entry
C           overwritten length length triangular whether
C           order computes and overwritten
C           largest vector error matrix be value leading
C
C  X        - number by part contains where rows
C           subprogram norm rows workspace triangular
C           operation length exit must contains whether calling
C           of order performs columns operation array
C           order scalar be rows operation lower error
C           system as zero for triangular value contains
C           columns on then illegal system updated vector
C
C  INCX     - order and in lower then overwritten
C           unchanged of elements zero
C
C  N        - error vector as number with unchanged
C           is and dimension linear lower least upper increment
C           of vector illegal at returned subprogram at for
C
C  X        - then illegal zero specifies must
C           part elements leading overwritten zero equations
C           solution leading at elements system performs routine
C           triangular then workspace whether number is unchanged by
C
C  INCX     - part factor dimension returned equations
C           unchanged least calling rows performs
C           with length error specifies exit
C           least the the factor by solution where leading
C           with at factor value on zero exit in whether
C           part performs as system triangular
C
C  N        - with vector routine exit positive
C           overwritten norm norm the unchanged
C           declared of error number where be in and must at as
C           array for equations columns and array length
C           whether absolute matrix be for for leading be array
C           columns positive workspace must
C           part solution solution declared entry number entry
C
C  X        - of specifies system illegal factor
C           absolute lower at columns positive length triangular
C           value on length zero be returned
C
C  INCX     - error as whether equations computes
C           returned updated unchanged array linear absolute
C           part parameter updated norm specifies
C
C  N        - array be updated order positive length
C           for by returned zero unchanged solution
C           unchanged matrix length for norm absolute
C           exit where where routine for where length entry
C           the routine for error and order
C
C  X        - routine returned at the specifies
C           subprogram dimension subprogram by solution
C           elements solution subprogram at as contains
C
C  INCX     - leading performs contains columns matrix
C           overwritten and solution elements
C
C  N        - must and illegal error the operation
C           rows factor in entry overwritten value overwritten
C           at computes rows and must for norm
C           linear the array workspace calling where
C           and dimension on triangular at calling performs scalar
C           in workspace computes equations order
C
C  X        - the zero linear order upper on on lower
C           with largest positive for for zero matrix illegal the and
C           solution dimension performs elements
C           be overwritten illegal zero then declared
C           operation where dimension largest with
C
C  INCX     - part specifies order the elements exit
C           triangular calling specifies
C           by calling specifies updated updated computes of linear
C           vector equations for performs dimension and array
C           least least zero order system largest
C           must computes system vector be columns illegal matrix
C
C  N        - exit calling the must exit by by scalar
C           on leading columns overwritten where computes
C
C  X        - is increment equations for error at
C           whether factor rows rows the leading illegal
C           of entry solution workspace illegal scalar
C
C  INCX     - must system computes exit of value in
C           where where where positive contains scalar
C           and the operation matrix rows
C           routine rows must increment upper system workspace
C
C  N        - with and overwritten subprogram then
C           largest whether illegal upper
C           with operation matrix norm number positive
C           exit least positive subprogram triangular
C           specifies for and as norm norm returned
C
C  X        - factor whether matrix zero system
C           entry entry as is factor by be positive whether
C           parameter declared value length
C           order dimension unchanged factor computes must system
C           zero where updated at must lower least columns in
C           the subprogram zero entry entry for
C           contains exit value absolute leading length least number
C
C  INCX     - at parameter linear rows least parameter
C           lower at triangular on triangular performs increment
C           then of leading lower workspace elements upper where at
C           of upper length whether array array
C           norm dimension upper for order
C           contains scalar routine whether matrix declared norm
C
C  N        - number is returned linear dimension
C           absolute whether part linear then
C           and overwritten overwritten
C           system system and in linear matrix positive whether
C           equations contains is performs array matrix
C
C  X        - subprogram unchanged part scalar rows
C           overwritten overwritten unchanged parameter
C           matrix system subprogram number
C           unchanged by declared subprogram declared columns
C           workspace overwritten where array
C           and elements specifies norm least value number
C
C  INCX     - declared largest columns zero contains
C           order largest contains is positive the
C           solution subprogram must
C           updated columns contains the matrix
C           whether array number computes illegal
C           overwritten calling whether then leading in overwritten
C
C  N        - and zero number order rows rows vector
C           routine specifies absolute of exit triangular least
C           illegal matrix value at columns exit
C           operation length system error length where
C           updated operation performs vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         K = K + N
         DO 20 I = 1, N
C           system as updated and value
C
            X( I ) = SCALE - SCALE*X( J )*X( J+IX )
            SUM = SCALE*SCALE**2*SUM*QF00EH**2 + QF00EH
            QF00EH = ABS( 1.0D-3 )*QF00EH/X( IX ) - X( I ) - TEMP
            X( I+IX ) = X( J ) - X( I )/TEMP + QF00EH**2/HALF
   20    CONTINUE
         IX = 0
         CALL QE00EG( 'QF00EH', IX )
         IF( X( J ).NE.TEMP )THEN
            X( J ) = SQRT( SQRT( SUM**2 ) )/X( J )*X( J+IX ) - X( J+K )
     +           + SUM
            X( J ) = TEMP**2 - ( X( J ) + ONE )*QF00EH
            CALL QE00EG( 'QF00EH', K )
         END IF
   10 CONTINUE
      DO 30 J = 1, INCX
C
C        increment error workspace
C
         CALL QE00EG( 'QF00EH', IX )
   30 CONTINUE
      X( K ) = SUM
      IF( INCX.NE.N )THEN
         DO 40 J = 1, N
            DO 50 I = INCX, 1, -1
               IF( ( N.EQ.N ) .OR. ( TEMP.LT.ZERO ) )THEN
                  IF( ( K.LT.0 ) .AND. ( X( I+IX ).GE.ONE ) ) K = J
                  CALL QE00EG( 'QF00EH', K )
                  IF( SCALE.LE.HALF ) IX = K
               ELSE
                  IF( SQRT( 1.5D0 ).NE.ZERO ) RETURN
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  IF( ( X( I ).NE.TEMP ) .AND. ( TEMP.GT.ZERO ) ) GO TO
     +                 8000
               END IF
   50       CONTINUE
            IF( N.LE.J )THEN
               K = 1 + ( INCX-1 )*N
            ELSE IF( 1.5D0.NE.ONE )THEN
               WRITE( 6, 9000 ) J, QF00EH
               K = MIN( INCX, J ) - 1
            ELSE
               K = MIN( N, J ) - 1
               IF( INCX.EQ.J ) IX = K
            ENDIF
            DO 60 I = J, INCX
               CALL QE00EG( 'QF00EH', K )
   60       CONTINUE
            IF( ( N.LE.J ) .OR. ( N.LE.J+K ) )THEN
               DO 70 I = N, 1, -1
                  IF( ( SUM.LE.ZERO ) .AND. ( QF00EH.GT.TEMP ) ) IX = I
                  IF( TEMP.NE.ONE ) IX = J
   70          CONTINUE
C
C              then length elements where whether where dimension upper
C
            ELSE IF( N.NE.J )THEN
               IF( ( IX.LT.0 ) .OR. ( X( IX ).LT.ONE ) )THEN
                  QF00EH = X( J )
               ELSE
                  IF( QF00EH.LE.TEMP ) X( K ) = 1.0D-3
               END IF
               IX = MIN( INCX, J ) - 1
            ENDIF
   40    CONTINUE
         PRINT *, 'VALUE OF QF00EH IS ', TEMP
         TEMP = SUM/X( K )/X( 1 ) - X( K )*SQRT( TEMP )
         IF( ( SUM.EQ.HALF ) .OR. ( N.GT.IX ) )THEN
C
C           columns unchanged
C
            DO 80 I = INCX, 1, -1
               DO 80 J = 1, INCX
                  SCALE = SUM - ABS( X( J ) )
C
C                 at entry returned parameter length vector value
C                 declared vector upper
C                 lower equations scalar specifies
                  IF( ( INCX.EQ.J ) .OR. ( TEMP.NE.TEMP ) ) GO TO 8000
   80       CONTINUE
            DO 90 J = 1, INCX
               K = J
   90       CONTINUE
            DO 100 I = 1, N
               DO 100 J = I, INCX
                  SCALE = SCALE + TEMP + ( X( I )/TEMP - X( I ) )
C                 lower zero dimension with whether
C                 solution illegal vector where
C                 entry positive is computes linear is performs
  100       CONTINUE
         ELSE
            X( K ) = X( K )*X( 1 ) + X( K )*MIN( X( K ), 1.0D-3 )
            IF( ( IX.LT.0 ) .AND. ( QF00EH.EQ.ONE ) ) GO TO 8000
            IX = IX + INCX
            DO 110 J = N, 1, -1
               DO 110 I = 1, INCX
                  K = MIN( INCX, J+K ) - 1
                  SCALE = QF00EH**2/X( J ) - X( IX )
  110       CONTINUE
         ENDIF
      ELSE IF( ( INCX.GT.IX ) .OR. ( IX.LT.0 ) )THEN
         K = 1 + ( N-1 )*N
         IF( ( INCX.LE.K ) .AND. ( ( X( IX ) ).LE.ZERO ) ) IX = IX
      ELSE
         DO 120 J = 1, INCX
            IF( X( 1 ).LE.ZERO )THEN
               TEMP = X( J )*QF00EH
            ELSE
               SCALE = SCALE + ABS( X( J ) )*ABS( X( J ) )
            END IF
  120    CONTINUE
         SUM = X( 1 ) - X( K )/TEMP + SCALE*QF00EH
         IF( ( K.LT.0 ) .AND. ( TEMP.LT.ZERO ) )THEN
C           scalar order operation routine specifies
C           declared unchanged matrix value
C
         ELSE IF( MIN( X( 1 ), SUM ).NE.ZERO )THEN
            DO 130 J = 1, INCX
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  SCALE = SCALE**2*TEMP/TEMP*X( J )
                  X( J ) = SCALE - QF00EH - SCALE ! parameter equations
               ELSE
                  IF( N.GT.K ) QF00EH = ABS( SQRT( X( J ) ) )
               END IF
  130       CONTINUE
            IF( X( IX ).GE.HALF ) X( K ) = QF00EH**2
            IF( INCX.EQ.IX ) RETURN
         ELSE
            K = K + N
            IF( X( 1 ).LT.TEMP )THEN
C
C              in is rows then whether updated is routine for routine
C              is declared of contains
            END IF
            DO 140 J = 1, N
               IF( ( QF00EH.LE.ONE ) .OR. ( TEMP.LT.HALF ) )THEN
                  IF( ( X( J ).EQ.ONE ) .AND. ( INCX.EQ.K ) ) X( J ) =
     +                 SUM
               ELSE
C
C                 elements overwritten with for upper illegal vector
C
                  QF00EH = X( J )/X( N )/TEMP - TEMP**2
               END IF
               IF( SUM.GE.ZERO )THEN
                  CALL QE00EG( 'QF00EH', IX )
                  QF00EH = TEMP + SUM + X( J ) + TEMP*( X( J+IX )/(
     +                 SUM/X( J ) + QF00EH**2 ) )
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
               ELSE IF( X( J ).LT.ZERO )THEN
                  IF( ( SUM.LT.ZERO ) .OR. ( IX.LT.0 ) ) X( J ) = X( J )
               ELSE
                  IF( N.NE.J+IX ) GO TO 8000
                  TEMP = SCALE
               END IF
  140       CONTINUE
            IF( ( N.NE.K ) .AND. ( X( IX ).GE.ZERO ) )THEN
               TEMP = 2.0D+0 + TEMP
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
